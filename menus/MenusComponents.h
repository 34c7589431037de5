#pragma once

// Registers every component of the menus with the template registry.
void RegisterMenusComponents();
