/*
 * Declares the one call that registers the farm animals' types.
 */
#pragma once

void RegisterFarmAnimals();
