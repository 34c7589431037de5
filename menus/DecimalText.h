#pragma once

#include <string>

// A number as the panels print it: the shortest decimal that reads back as the same float
// ("0.5", "12", "172.8").
std::string DecimalText(float value);
