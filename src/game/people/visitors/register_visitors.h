/*
 * Declares the function that registers the visitors' components and assets.
 */
#pragma once

void RegisterVisitors();
