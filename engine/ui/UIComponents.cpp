/*
 * Registers twelve concrete widget-layer component types with ComponentRegistry, one explicit call
 * for each. Nothing here finds types by itself, so a new widget class needs its own include and
 * Register line. UIWidget, the base of UILabel, has no entry, and neither has UIEventSystem, which
 * is an engine module set up through UIEventSystem::Install.
 */
#include "engine/ui/UIComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITiledTexture.h"

namespace vex {

void RegisterUIComponents() {
    ComponentRegistry::Register<UIRoot>();
    ComponentRegistry::Register<UIPanel>();
    ComponentRegistry::Register<UIScrollView>();
    ComponentRegistry::Register<UISpringPanel>();
    ComponentRegistry::Register<UILabel>();
    ComponentRegistry::Register<UITexture>();
    ComponentRegistry::Register<UITiledTexture>();
    ComponentRegistry::Register<UISprite>();
    ComponentRegistry::Register<UIProgressBar>();
    ComponentRegistry::Register<UISlider>();
    ComponentRegistry::Register<UIButton>();
    ComponentRegistry::Register<UIGrid>();
}

}  // namespace vex
