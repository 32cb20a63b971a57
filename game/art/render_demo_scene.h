#pragma once
// "RenderDemo": a small scene built in code that shows what the renderer draws: generated terrain
// with a seeded scatter of trees, bushes and rocks, the lion wearing a hat and running through its
// clips, three animals at their own clips, a turning sky, fog, shadows, a HUD title with a bar (the
// retained UI) and a caption (the immediate-mode GUI). The windowed game shows it when the content
// has no map scene, and the render smoke test draws it.
namespace mh {

class World;

// Registers the scene with the world's scene registry (and the director's type).
void addRenderDemoScene(World& world);

}  // namespace mh
