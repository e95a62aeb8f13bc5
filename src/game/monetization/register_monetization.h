/*
 * Declares a free function, so callers need none of the monetization classes' headers.
 */
#pragma once

void RegisterMonetization();
