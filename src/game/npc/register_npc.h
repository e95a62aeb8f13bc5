/*
 * Declares the one call that registers the NPC types.
 */
#pragma once

void RegisterNPC();
