/*
 * Declares the one call that registers the core's types.
 */
#pragma once

void RegisterCore();
