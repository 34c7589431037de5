#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace vex {

namespace {

bool DrawsBefore(const DrawOrder& a, const DrawOrder& b) {
    if (a.kind != b.kind) return a.kind == DrawKind::Sprite;
    if (a.kind == DrawKind::Sprite) return a.sortingOrder < b.sortingOrder;
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    return a.widgetDepth < b.widgetDepth;
}

void Walk(GameObject& object, std::vector<Camera*>& cameras, std::vector<Drawable*>& drawables) {
    if (!object.ActiveInHierarchy() || object.IsMarkedForDestroy()) return;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* d = dynamic_cast<Drawable*>(c.get()))
            drawables.push_back(d);
        else if (auto* cam = dynamic_cast<Camera*>(c.get()))
            cameras.push_back(cam);
    }
    for (const auto& child : object.Children()) Walk(*child, cameras, drawables);
}

}  // namespace

void Renderer::Collect(World& world, Scan& scan) {
    for (const auto& root : world.Roots()) Walk(*root, scan.cameras, scan.drawables);
    SortCameras(scan.cameras);
}

void Renderer::SortCameras(std::vector<Camera*>& cameras) {
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Renderer::Select(const std::vector<Drawable*>& all, const Camera& camera,
                      std::vector<Drawable*>& out) {
    out.clear();
    for (Drawable* d : all)
        if (camera.Sees(d->gameObject()->layer)) out.push_back(d);
}

std::vector<Camera*> Renderer::SortedCameras(World& world) {
    Scan scan;
    Collect(world, scan);
    return scan.cameras;
}

std::vector<Drawable*> Renderer::SortedDrawables(World& world, const Camera& camera) {
    Scan scan;
    Collect(world, scan);
    std::vector<Drawable*> out;
    Select(scan.drawables, camera, out);
    std::vector<std::pair<DrawOrder, Drawable*>> keyed;
    for (Drawable* d : out) keyed.emplace_back(d->Order(), d);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
    return out;
}

void Renderer::Render(World& world, Canvas& canvas) {
    Scan scan;
    Collect(world, scan);
    // Keys are read once per frame; the sort is stable over tree order, which breaks ties.
    std::vector<std::pair<DrawOrder, Drawable*>> keyed;
    keyed.reserve(scan.drawables.size());
    for (Drawable* d : scan.drawables) keyed.emplace_back(d->Order(), d);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });

    canvas.BeginFrame();
    for (Camera* camera : scan.cameras) {
        canvas.SetCamera(camera);
        for (auto& [order, d] : keyed) {
            if (!camera->Sees(d->gameObject()->layer)) continue;
            size_t clipDepth = canvas.ClipDepth();
            World::Guard(d, "Draw", [&canvas, d = d] { d->Draw(canvas); });
            canvas.PopClipsTo(clipDepth);
        }
    }
    canvas.SetCamera(nullptr);
    canvas.EndFrame();
}

}  // namespace vex
