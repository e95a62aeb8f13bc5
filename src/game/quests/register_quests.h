/*
 * Declares the single call that registers the quest types.
 */
#pragma once

void RegisterQuests();
