#include "menus/home/CountdownText.h"

std::string CountdownText(int seconds) {
    if (seconds < 0) seconds = 0;
    int minutes = seconds / 60;
    int rest = seconds % 60;
    std::string text = (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":";
    text += (rest <= 9 ? "0" : "") + std::to_string(rest);
    return text;
}
