/*
 * Declares the one call that registers the screens' component types.
 */
#pragma once

void RegisterScreens();
