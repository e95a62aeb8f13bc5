/*
 * Declares the one call that registers the police components and their config.
 */
#pragma once

void RegisterPolice();
