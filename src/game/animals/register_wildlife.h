#pragma once

/// The insects and the birds.
void RegisterWildlife();
