/*
 * Declares the one call that registers the item ability components.
 */
#pragma once

void RegisterAbilities();
