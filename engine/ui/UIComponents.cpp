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

namespace vex {

void RegisterUIComponents() {
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<UIPanel>("UIPanel");
    ComponentRegistry::Register<UIScrollView>("UIScrollView");
    ComponentRegistry::Register<UISpringPanel>("UISpringPanel");
    ComponentRegistry::Register<UILabel>("UILabel");
    ComponentRegistry::Register<UITexture>("UITexture");
    ComponentRegistry::Register<UISprite>("UISprite");
    ComponentRegistry::Register<UIProgressBar>("UIProgressBar");
    ComponentRegistry::Register<UISlider>("UISlider");
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIGrid>("UIGrid");
}

}  // namespace vex
