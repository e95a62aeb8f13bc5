#pragma once

#include <string>
#include <vector>

/// The path of every template under `items/` that the hero can pick up.
std::vector<std::string> CarryableTemplates();
