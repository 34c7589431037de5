#pragma once

#include <string>

// A count of whole seconds as the menus show it: minutes and seconds joined by ":", the
// minutes with a "0" in front below 600 s and the seconds with a "0" in front while they are
// 9 or less (180 shows "03:00", 600 shows "10:00"). A count below zero, which a clock set back
// can leave for a moment, shows "00:00", never a minus sign.
std::string CountdownText(int seconds);
