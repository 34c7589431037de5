#pragma once

#include "engine/core/Engine.h"

// The three text groups of the game. Every reader maps the device language the same way:
// Chinese without a script or simplified gives CN, traditional gives TW, any other language EN.
// Texts and pictures that exist per group are held in fields ending CN, TW and EN.
enum class LanguageGroup { CN, TW, EN };

LanguageGroup LanguageGroupOf(vex::DeviceLanguage language);

// The group of the run: the language the advert controller stored at its wake, or the
// device's when there is no advert controller (so a scene without one still shows text).
LanguageGroup CurrentLanguageGroup();

// The one of three per-group values that `group` picks.
template <class T>
T PickByGroup(LanguageGroup group, T cn, T tw, T en) {
    switch (group) {
        case LanguageGroup::CN:
            return cn;
        case LanguageGroup::TW:
            return tw;
        case LanguageGroup::EN:
            break;
    }
    return en;
}
