/*
 * Declares the single call that registers the weapon component types.
 */
#pragma once

void RegisterWeapons();
