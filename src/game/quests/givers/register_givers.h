/*
 * Declares the one call that registers the quest givers' component types.
 */
#pragma once

void RegisterGivers();
