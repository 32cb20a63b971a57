#include "app/window_app.h"

#include <SDL.h>
#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/start_scene.h"
#include "app/window_settings.h"
#include "app/world_setup.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/input/pad_mappings.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/dev_overlay.h"
#include "engine/render/gl_target.h"
#include "engine/render/gpu_stats.h"
#include "engine/render/png.h"
#include "engine/render/portrait_studio.h"
#include "engine/render/render_scale.h"
#include "engine/render/renderer.h"
#include "engine/render/skin_preparer.h"
#include "engine/render/textures.h"
#include "engine/render/ui_painter.h"
#include "engine/scenefile/scene_preparation.h"
#include "engine/ui/ui.h"
#include "tools/script/stats_line.h"

namespace mh::app {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

// SDL and the GL context, released in the right order whatever way the run ends.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// The window opens hidden: it is shown once it has the size and place the player left it at.
bool openWindow(Window& w, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "maneholt: cannot start SDL: " << SDL_GetError() << "\n";
    return false;
  }
  // Without a display SDL falls back to drawing off screen, which would leave a game running that
  // nobody can see; say so instead, unless that driver was asked for on purpose.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    std::cerr << "maneholt: no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                 "use --headless to run without one\n";
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  w.window = SDL_CreateWindow("Maneholt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!w.window) {
    std::cerr << "maneholt: cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    std::cerr << "maneholt: cannot make an OpenGL 3.3 core context: " << SDL_GetError() << "\n";
    return false;
  }
  SDL_GL_MakeCurrent(w.window, w.context);
  if (epoxy_gl_version() < 33) {
    std::cerr << "maneholt: OpenGL 3.3 is needed, the driver offers " << epoxy_gl_version() / 10 << "."
              << epoxy_gl_version() % 10 << "\n";
    return false;
  }
  Log::line(std::string("Renderer: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

// Adaptive vsync where the driver has it, plain vsync otherwise.
void setVsync(bool on) {
  if (on && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!on) SDL_GL_SetSwapInterval(0);
}

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Game {
 public:
  // `keepsPicture`: every frame is drawn off screen, where picture() reads it back.
  Game(Window& w, World& world, WindowSettingsKeeper& keeper, bool keepsPicture)
      : w_(w),
        world_(world),
        keeper_(keeper),
        keepsPicture_(keepsPicture),
        painter_(w.window, w.context),
        input_(world),
        developerByOption_(world.system<Platform>().developerOptions()) {
    int width = 0, height = 0;
    SDL_GetWindowSize(w.window, &width, &height);
    resized(width, height);
    fullScreen_ = (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    world.system<Platform>().screen().windowFullScreenChanged(fullScreen_);
    vsync_ = world.system<Platform>().screen().vsync();
    setVsync(vsync_);
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
      world.system<Platform>().screen().displayResolutionChanged(mode.w, mode.h);
    // A loading screen uploads the next scene's pictures ahead of its first frame.
    world.system<AssetPreparers>().set(AssetKind::Texture, [this](std::string_view name) {
      renderer_.textures().get(world_.system<Textures>(), std::string(name));
    });
  }
  ~Game() { world_.system<AssetPreparers>().clear(AssetKind::Texture); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Takes the window's events; false once the player closed the window.
  bool pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type == SDL_WINDOWEVENT) windowEvent(e.window);
      if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F12) {
        overlay_.toggle();
        // The overlay is a developer's view: while it is open the developer options are on too.
        Platform& platform = world_.system<Platform>();
        if (overlay_.visible())
          platform.setDeveloperOptions(true);
        else
          platform.setDeveloperOptions(developerByOption_);
        continue;
      }
      if (e.type == SDL_KEYDOWN && !e.key.repeat && (e.key.keysym.sym == SDLK_F5 || e.key.keysym.sym == SDLK_F11))
        world_.system<Platform>().screen().setFullScreen(!fullScreen_);
      if (painter_.handleEvent(e, overlay_.visible())) continue;
      input_.handle(e);
    }
    return true;
  }

  // Carries out what game code asked of the screen and cursor during the last frame.
  void applyScreenRequests() {
    Screen& screen = world_.system<Platform>().screen();
    if (auto request = screen.takeRequest()) {
      if (request->fullScreen != fullScreen_) {
        SDL_SetWindowFullscreen(w_.window, request->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        fullScreen_ = (SDL_GetWindowFlags(w_.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        screen.windowFullScreenChanged(fullScreen_);
        keeper_.windowChanged(secondsNow());
        keeper_.flush();  // a mode switch is one step, not a drag: keep it at once
      } else if (!fullScreen_ && (request->width != width_ || request->height != height_)) {
        SDL_SetWindowSize(w_.window, request->width, request->height);
      }
      int width = 0, height = 0;
      SDL_GetWindowSize(w_.window, &width, &height);
      resized(width, height);
    }
    if (screen.vsync() != vsync_) {
      vsync_ = screen.vsync();
      setVsync(vsync_);
    }
    keeper_.flushIfSettled(secondsNow());
    // Text input (a phone's on-screen keyboard, a desktop's input method) runs while a text box is
    // being edited, and only then.
    const bool typing = world_.system<Ui>().focused() != nullptr;
    if (typing != textInput_) {
      textInput_ = typing;
      typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    const bool locked = screen.cursorLocked() && !overlay_.visible();
    if (locked != cursorLocked_) {
      cursorLocked_ = locked;
      SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
      input_.setCursorLocked(locked);
    }
    SDL_ShowCursor(screen.cursorVisible() || overlay_.visible() ? SDL_ENABLE : SDL_DISABLE);
  }

  bool quitRequested() { return world_.system<Platform>().quitRequested(); }

  void render(float frameSeconds) {
    if (width_ <= 0 || height_ <= 0) return;
    Textures& textures = world_.system<Textures>();
    // Kinds' portraits are drawn the frame after their pictures are first asked for, before
    // anything of this frame is drawn.
    studio_.serve(renderer_.textures(), world_.sceneLoads());
    renderer_.textures().sync(textures);
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(w_.window, &drawableWidth, &drawableHeight);
    // The frame goes straight into the window's back buffer, which spares a software renderer a
    // full-screen copy and the wait for the picture before it. It is drawn off screen first where
    // it must be read back (a screenshot run) or brought to a window of another pixel size.
    const bool offScreen = keepsPicture_ || drawableWidth != width_ || drawableHeight != height_;
    if (offScreen)
      target_.bind(width_, height_);
    else
      bindWindow();
    // The player's render scale, read every frame so a change in the settings shows at once.
    const float scale = clampRenderScale(world_.system<Prefs>().getFloat(kRenderScaleKey, kMaxRenderScale));
    if (scale < kMaxRenderScale) {
      const SceneSize scene = sceneSize(width_, height_, scale);
      sceneTarget_.bind(scene.width, scene.height);
      renderer_.drawScene(world_, scene.width, scene.height);
      if (offScreen)
        sceneTarget_.copyTo(target_);
      else
        sceneTarget_.present(width_, height_);  // leaves the window bound
    } else {
      renderer_.drawScene(world_, width_, height_);
    }
    painter_.beginFrame();
    const std::vector<UiDrawItem> ui = world_.system<Ui>().drawList();
    const std::vector<GuiDrawItem>& gui = world_.system<Gui>().drawList();
    painter_.drawGui(gui, renderer_.textures(), textures, GuiLayer::UnderUi);
    painter_.drawUi(ui, renderer_.textures(), textures);
    painter_.drawGui(gui, renderer_.textures(), textures, GuiLayer::OverUi);
    painter_.drawUi(ui, renderer_.textures(), textures, true);
    const Renderer::Stats& s = renderer_.stats();
    overlay_.draw(world_, {frameSeconds, s.items, s.drawn, s.batches});
    painter_.endFrame();
    if (offScreen) target_.present(drawableWidth, drawableHeight);
  }

  void swap() { SDL_GL_SwapWindow(w_.window); }
  // Counts the GL context's textures and buffers into the world's GpuStats, for a stats line.
  void countGpuObjects() {
    renderer_.countGlObjects();
    GpuStats& gpu = world_.system<GpuStats>();
    gpu.textures = renderer_.stats().glTextures;
    gpu.buffers = renderer_.stats().glBuffers;
  }
  RgbaImage picture() const { return target_.read(); }
  const Renderer::Stats& renderStats() const { return renderer_.stats(); }
  bool minimised() const { return minimised_; }

 private:
  void bindWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
  }

  void resized(int width, int height) {
    if (width <= 0 || height <= 0) return;  // minimised: keep the last size
    width_ = width, height_ = height;
    world_.system<Ui>().setScreenSize(width, height);
    world_.system<Gui>().setScreenSize(width, height);
    world_.system<Platform>().screen().windowResized(width, height);
    input_.setScreenSize(width, height);
  }

  void windowEvent(const SDL_WindowEvent& e) {
    AppStateNotifier& state = world_.system<Platform>().appState();
    switch (e.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        resized(e.data1, e.data2);
        keeper_.windowChanged(secondsNow());
        break;
      case SDL_WINDOWEVENT_MOVED: keeper_.windowChanged(secondsNow()); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: state.setWindowFocused(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: state.setWindowFocused(false); break;
      // Nobody hears a minimised game: its sound goes quiet until the window comes back.
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        world_.system<Audio>().setMuted(true);
        state.setWindowMinimised(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        world_.system<Audio>().setMuted(false);
        state.setWindowMinimised(false);
        break;
      default: break;
    }
  }

  Window& w_;
  World& world_;
  WindowSettingsKeeper& keeper_;
  bool keepsPicture_;
  SkinPreparer skins_;  // the creatures' bodies, made while the menus show
  Renderer renderer_;
  PortraitStudio studio_;
  UiPainter painter_;
  DevOverlay overlay_;
  SdlInput input_;
  bool developerByOption_;  // --dev: the developer options stay on when the overlay closes
  GlTarget target_;         // the frame, where it is drawn off screen
  GlTarget sceneTarget_;    // the 3D scene at a render scale below 1, made at first use
  int width_ = kDefaultWidth, height_ = kDefaultHeight;
  bool fullScreen_ = false, cursorLocked_ = false, minimised_ = false, vsync_ = false;
  bool textInput_ = true;  // SDL starts with text input on
};

// --reloads: the scenes loaded in turn the way a button loads one, each rendered for some frames at
// the fixed frame time, and a stats line after each, so a long run can watch the GPU objects and
// the memory come back to their figures. With --screenshot, each load's last frame is written
// there (the last one stays), whether or not the scene loaded.
int reloadRun(Game& game, World& world, const Options& options) {
  const int64_t frames = options.frames < 0 ? 30 : options.frames;
  for (int64_t i = 0; i < options.reloads; ++i) {
    const std::string& scene = options.reloadScenes[size_t(i) % options.reloadScenes.size()];
    // Each load from the same random state: the same spawn point and herds, so the terrain pieces
    // and pictures made on first sight are the same ones each time and the counts can be compared.
    world.random().reseed(1);
    world.loadScene(scene);
    for (int64_t f = 0; f < frames; ++f) {
      if (!game.pollEvents()) return 1;
      world.step(options.dt);
      game.render(options.dt);
      game.swap();
    }
    std::string error;
    if (!options.screenshot.empty() && !writePng(options.screenshot, game.picture(), &error)) {
      std::cerr << "maneholt: " << error << "\n";
      return 1;
    }
    if (world.sceneName() != scene) {
      std::cerr << "maneholt: scene \"" << scene << "\" did not load; \"" << world.sceneName() << "\" is on show\n";
      return 1;
    }
    game.countGpuObjects();
    std::cout << "reload " << i + 1 << " scene " << scene << " " << script::statsLine(world) << std::endl;
  }
  return 0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The nearest-rank percentile of sorted times (0 < fraction <= 1).
double percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// Milliseconds of CPU time the whole process (every thread, a software renderer's included) has
// used: unlike the wall clock, hardly moved by how busy the rest of the machine is.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void printFrameTimes(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("  %-9s median %.2f ms, p95 %.2f ms, max %.2f ms\n", what, median(times), percentile(times, 0.95),
              times.empty() ? 0.0 : times.back());
}

}  // namespace

int runWindowed(const Options& options) {
  const bool screenshot = !options.screenshot.empty();
  const bool bench = options.benchFrames > 0;
  const bool measuring = screenshot || bench || options.reloads > 0;  // runs that leave the player's things alone
  if (screenshot && options.frames < 0) {
    std::cerr << "maneholt: --screenshot needs --frames N\n";
    return 2;
  }
#ifdef __GLIBC__
  // A software GL driver allocates and frees vertex memory around every draw. With the allocator's
  // default trim the top of the heap goes back to the kernel after a frame and returns as fresh
  // pages to clear in the next, about two milliseconds a frame with the creatures' bodies; keeping up
  // to 64 MB of freed heap for reuse saves that.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
  Window w;
  if (!openWindow(w, options.windowWidth, options.windowHeight)) return 1;

  World world;
  if (!setUpWorld(world, options)) return 1;
  WindowSettingsKeeper keeper(w.window, world.system<Prefs>(), options, !measuring);
  keeper.applyAtStart();
  world.system<Platform>().screen().setVsync(keeper.vsync());
  SDL_ShowWindow(w.window);
  // Before the first events: SDL reports the pads already plugged in as added, and opening one
  // needs its mapping.
  loadPadMappings(contentOf(options));
  // A player's game opens store pages and mail with the desktop's opener; measuring runs keep the
  // recording handler, so nothing pops up on the machine that takes them.
  if (!measuring) world.system<Platform>().setLinkHandler(std::make_unique<DesktopLinkHandler>());
  const std::string scene = startScene(options, "RenderDemo");
  if (!loadStartScene(world, options, scene)) return 1;
  std::string error;

  try {
    Game game(w, world, keeper, screenshot);
    if (options.reloads > 0) return reloadRun(game, world, options);
    if (screenshot || bench) {
      // Fixed frame time: the same frames every run, whatever the machine's speed.
      const int64_t frames = bench ? options.benchFrames : options.frames;
      // Each frame is timed twice: up to the finished picture, and up to the end of the buffer swap
      // (what a player waits for without vsync, the window system's copy included).
      // The CPU time of every thread over the same span says what the frame costs on a busy machine.
      std::vector<double> times, swapped, cpu;
      for (int64_t i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuMs();
        game.pollEvents();
        world.step(options.dt);
        game.render(options.dt);
        glFinish();  // count the GPU's work in the frame it belongs to
        const auto drawn = std::chrono::steady_clock::now();
        game.swap();
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        swapped.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(processCpuMs() - cpuStart);
      }
      if (screenshot) {
        if (!writePng(options.screenshot, game.picture(), &error)) {
          std::cerr << "maneholt: " << error << "\n";
          return 1;
        }
        Log::line("Wrote " + options.screenshot + " after " + std::to_string(frames) + " frames of \"" + scene + "\"");
      }
      if (bench) {
        std::printf("frames %lld of \"%s\" at %dx%d:\n", static_cast<long long>(frames), scene.c_str(),
                    options.windowWidth, options.windowHeight);
        printFrameTimes("drawn", times);
        printFrameTimes("with swap", swapped);
        printFrameTimes("cpu", cpu);
        const Renderer::Stats& s = game.renderStats();
        std::printf(
            "  last frame: %zu items, %zu drawn in %zu batches, %zu vertices; %zu shadow casters, %zu vertices\n",
            s.items, s.drawn, s.batches, s.vertices, s.casters, s.shadowVertices);
      }
      return 0;
    }

    auto last = std::chrono::steady_clock::now();
    while (game.pollEvents() && !game.quitRequested()) {
      game.applyScreenRequests();
      const auto now = std::chrono::steady_clock::now();
      const float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      world.step(dt);  // the world caps long frames itself
      if (game.minimised()) {
        SDL_Delay(50);  // nothing to show; keep the game ticking without spinning the CPU
        continue;
      }
      game.render(dt);
      game.swap();
    }
    keeper.flush();
  } catch (const std::exception& e) {
    std::cerr << "maneholt: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace mh::app
