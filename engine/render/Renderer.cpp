/*
 * Draws one frame of a world: it gathers the live cameras and drawables from the world's DrawList,
 * sorts both, and goes through the sorted drawables again for each camera. SortedDrawables and
 * Render share Collect, Draws and DrawsBefore, so the reported order matches the drawn one.
 * Nothing is kept between calls; each starts from a fresh Scan. The sorts must stay stable,
 * because ties are settled by the tree order the scan arrives in.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderRoot.h"
#include "engine/scene/World.h"

namespace vex {

namespace {

// The kind is compared first, so a sprite with sortingOrder 50 still draws before a widget with
// panelDepth 0. Equal keys return false both ways, which leaves them to the stable sort.
bool DrawsBefore(const DrawOrder& a, const DrawOrder& b) {
    if (a.kind != b.kind) return a.kind == DrawKind::Sprite;
    if (a.kind == DrawKind::Sprite) return a.sortingOrder < b.sortingOrder;
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    return a.widgetDepth < b.widgetDepth;
}

}  // namespace

void Renderer::Collect(World& world, Scan& scan) {
    const DrawList::Scan& members = DrawList::Of(world).Current(world);
    // Objects marked for destruction draw nothing, though their components stay enabled until
    // the end of the frame.
    for (const auto& [camera, root] : members.cameras)
        if (!camera->gameObject()->IsMarkedForDestroy()) scan.cameras.emplace_back(camera, root);
    for (const auto& [drawable, root] : members.drawables)
        if (!drawable->gameObject()->IsMarkedForDestroy())
            scan.drawables.emplace_back(drawable, root);
    // Only the cameras are sorted here; the drawables stay in tree order until a caller sorts them
    // by key.
    SortCameras(scan.cameras);
}

void Renderer::SortCameras(std::vector<std::pair<Camera*, const GameObject*>>& cameras) {
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a.first->depth < b.first->depth; });
}

bool Renderer::Draws(const Camera& camera, const GameObject* cameraRoot, const Drawable& drawable,
                     const GameObject* drawableRoot) {
    return camera.Sees(drawable.gameObject()->layer) && (!cameraRoot || cameraRoot == drawableRoot);
}

std::vector<Camera*> Renderer::SortedCameras(World& world) {
    Scan scan;
    Collect(world, scan);
    std::vector<Camera*> out;
    for (const auto& [camera, root] : scan.cameras) out.push_back(camera);
    return out;
}

std::vector<Drawable*> Renderer::SortedDrawables(World& world, const Camera& camera) {
    Scan scan;
    Collect(world, scan);
    // A camera that the scan does not hold keeps a null root and is treated as one outside every
    // root.
    const GameObject* cameraRoot = nullptr;
    for (const auto& [c, root] : scan.cameras)
        if (c == &camera) cameraRoot = root;
    std::vector<std::pair<DrawOrder, Drawable*>> keyed;
    for (const auto& [d, root] : scan.drawables)
        if (Draws(camera, cameraRoot, *d, root)) keyed.emplace_back(d->Order(), d);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    std::vector<Drawable*> out;
    for (const auto& [order, d] : keyed) out.push_back(d);
    return out;
}

void Renderer::Render(World& world, Canvas& canvas) {
    Scan scan;
    Collect(world, scan);
    // Keys are read once per frame; the sort is stable over tree order, which breaks ties.
    struct Keyed {
        DrawOrder order;
        Drawable* drawable;
        const GameObject* root;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(scan.drawables.size());
    for (const auto& [d, root] : scan.drawables) keyed.push_back({d->Order(), d, root});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return DrawsBefore(a.order, b.order); });

    canvas.BeginFrame();
    for (const auto& [camera, cameraRoot] : scan.cameras) {
        canvas.SetCamera(camera);
        // The list is sorted once and filtered per camera, so a drawable that two cameras see is
        // drawn twice.
        for (const Keyed& k : keyed) {
            Drawable* d = k.drawable;
            if (!Draws(*camera, cameraRoot, *d, k.root)) continue;
            // Clips that a drawable leaves pushed are popped back to this depth, or they would cut
            // the drawables after it.
            size_t clipDepth = canvas.ClipDepth();
            World::Guard(d, "Draw", [&canvas, d = d] { d->Draw(canvas); });
            canvas.PopClipsTo(clipDepth);
        }
    }
    canvas.SetCamera(nullptr);
    canvas.EndFrame();
}

}  // namespace vex
