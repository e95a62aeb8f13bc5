/*
 * Declares the function that registers the staff's component types.
 */
#pragma once

void RegisterStaff();
