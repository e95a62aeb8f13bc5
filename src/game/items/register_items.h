/*
 * Declares the one call that registers the item component types.
 */
#pragma once

void RegisterItems();
