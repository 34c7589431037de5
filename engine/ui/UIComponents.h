#pragma once

namespace vex {

// Registers the widget layer's components with the ComponentRegistry (called from
// RegisterEngineComponents).
void RegisterUIComponents();

}  // namespace vex
