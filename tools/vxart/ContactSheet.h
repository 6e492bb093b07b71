// One PNG showing every picture of the catalogue, in catalogue order, each numbered.
#pragma once
#include <string>

// Throws std::runtime_error when the file cannot be written.
void WriteContactSheet(const std::string& path);
