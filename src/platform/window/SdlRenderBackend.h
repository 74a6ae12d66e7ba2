#pragma once
// Draws the render phase's quads with an SDL renderer: sprites from their atlas pages,
// textures of their own (uploaded when they changed), texts through SDL2_ttf, and the
// timer materials as geometry. Included by the window's sources only.

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/WantedTextSizes.h"
#include "platform/window/BlendImage.h"
#include "platform/window/PagePixels.h"
#include "platform/window/StretchWorker.h"

namespace Platform {

class Material;
class Texture;
struct Sprite;

class SdlRenderBackend : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;

    void DrawFrame(const std::vector<DrawItem>& items, const RenderView& view) override;

    // Draws over each frame's quads (the window's GUI); false when it drew nothing.
    std::function<bool()> overlay;
    // When the frame being drawn began (its updates included), set by the window: a frame
    // that has taken little time when drawn makes a page decoded aside its texture.
    std::chrono::steady_clock::time_point frameBegun{};

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t textureId = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_FRect uv{0, 0, 1, 1};  // in 0..1 of the texture, v down from its top
    };

    SDL_Texture* TextureOf(const Texture& texture);
    // The texture of an atlas page from its decoded pixels (which it frees).
    SDL_Texture* PageTexture(const std::string& file, SDL_Surface* decoded);
    void LoadPagesOf(const std::vector<DrawItem>& items);
    // Decodes the pages not loaded yet side by side (a page decoded aside is waited for),
    // noting each as read by this frame.
    void LoadPages(std::vector<std::string> files);
    // Makes the texture of a page decoded aside, after a frame that has room for it.
    void MakeAPageDecodedAside(std::chrono::steady_clock::duration frameSoFar);
    void DecodeAhead();
    void LoadWantedPagesNow(std::vector<std::string> files);
    // Frees what was decoded aside of pages that became textures meanwhile.
    void DropDecodedOfMadePages();
    Source SourceOf(const DrawItem& item);
    Source SourceOfSprite(const Sprite& sprite);
    SDL_Texture* TextOf(const DrawItem& item, int pixelHeight);
    // Keeps a text's pixels, as its texture holds them, as the texture's unscaled copy (the
    // software renderer blending by our own loops), instead of reading them back when drawn.
    void KeepUnscaledText(SDL_Texture* texture, const SDL_Surface& surface);
    TTF_Font* FontOf(const std::string& file, int pixelSize);
    void OpenATextSizeWanted(std::chrono::steady_clock::duration frameSoFar);

    SDL_FPoint ToScreen(Vector2 world) const;
    // The screen's box around a quad's corners.
    struct ScreenBox {
        float minX, minY, maxX, maxY;
    };
    ScreenBox CornersBox(const DrawItem& item) const;
    static BlendImage MirroredImage(const BlendImage& image);
    void DrawQuad(const DrawItem& item, const Source& source, SDL_Color tint, bool flipU = false);
    bool CopyRectangle(const DrawItem& item, const Source& source, SDL_Color tint);
    void DrawRadial(const DrawItem& item, const Source& source, SDL_Color tint, float progress, bool clockwise = true);
    void DrawMissing(const DrawItem& item);
    // The tutorial's shade with its holes ("TutorialKit/DrawEllipse").
    void DrawEllipseShade(const DrawItem& item, const Material& material);
    void DropUnused();
    // Clips drawing to the item's clip, the part of the screen drawn again and the
    // piece of the item still to draw, those of them there are.
    void ApplyClip(const DrawItem& item);
    SDL_Rect ClipRectOf(const Rect& clip) const;
    // One quad of the frame, whole or (with `piece`) the part of it inside that.
    void DrawItemNow(const DrawItem& item);
    // The source's picture in shades of grey (alpha kept), made once per source.
    Source GreyOf(const Source& source);

    // The software renderer blends unscaled copies many times faster than scaled
    // ones, so it keeps each sprite that stays at one size on screen scaled once
    // (and, when it blends into the window's pixels itself, in memory too).
    // A copy blended by us is stretched on a worker: the frames meanwhile draw the
    // nearest pixels of the unscaled copy.
    struct Scaled {
        SDL_Texture* texture = nullptr;  // without own blending; null until asked for in two frames running
        BlendImage image;
        // The image turned about its vertical axis, made when first drawn so.
        mutable BlendImage mirrored;
        std::future<BlendImage> making;
        // The unscaled image's opaque box, being found on the worker.
        mutable std::future<BlendImage::Box> boxing;
        std::uint64_t firstAsked = 0, lastUsed = 0;
    };
    // Null for a size not asked for in the two frames before (unless `now`) or still being made.
    const Scaled* ScaledCopy(SDL_Texture* texture, const SDL_Rect& src, int width, int height, bool now = false);
    // The picture's unscaled copy. One of a page whose pixels are kept is cut from them:
    // `aside` on the worker (null until it is cut), else at once.
    const Scaled* UnscaledCopy(SDL_Texture* texture, const SDL_Rect& src, bool aside);
    struct ScaledKey {
        SDL_Texture* texture;
        int x, y, w, h, width, height;
        auto operator<=>(const ScaledKey&) const = default;
    };
    // A render target of at least width x height that copies are drawn on to be read back.
    SDL_Texture* ScratchTarget(int width, int height);
    // Drops the scaled and grey copies made from a device texture whose pixels change.
    void ForgetCopiesOf(SDL_Texture* texture);
    // The window's pixels for the frame when the software renderer draws straight into
    // a 32-bit frame of ours to blend into; false otherwise.
    bool StartOwnBlending();

    // The screen rectangle a quad fills with opaque pixels (inside its clip and, before
    // the veil, the part of the screen drawn again); false for one that lets what is
    // under it show everywhere, or is not an upright picture blended by our own loops.
    bool OpaqueRectOf(const DrawItem& item, bool limited, SDL_Rect& out);
    // For each quad what the opaque quads after it leave to draw: nothing, all of it,
    // or a few rectangles of its box (the quads before `from` are not drawn). Under a
    // veil whose scene is kept the quads of the scene are hidden only by the scene's
    // own (the copy must hold all of it).
    void FindHidden(const std::vector<DrawItem>& items, std::size_t from, std::size_t veilEnd, bool keepScene);
    void AddCover(SDL_Rect cover);
    // Asks the worker, once, for the copies a plain picture hidden now draws from once it
    // shows (a scene set up under the loading screen): cut from its page and, at another
    // size, stretched, so the frame that first shows it neither cuts nor stands in.
    void CopyAheadOfHidden(const DrawItem& item);

    // The index just past a modal popup's veil (a translucent plain quad over the whole
    // screen, the last such), 0 when the frame has none.
    std::size_t VeilEnd(const std::vector<DrawItem>& items) const;
    // What a quad draws, and what the view shows, as one number each (one for every quad
    // that leaves no pixel).
    static std::uint64_t SignatureOf(const DrawItem& item);
    // A plain quad faded out: it leaves no pixel.
    static bool DrawsNothing(const DrawItem& item);
    std::uint64_t ViewSignature() const;
    // The screen pixels a quad may touch (a pixel more each way; none for one that leaves
    // no pixel).
    SDL_Rect BoxOf(const DrawItem& item) const;
    // Fills `frameHashes` and `frameBoxes` with the first `count` quads' signatures and boxes.
    void SignFrame(const std::vector<DrawItem>& items, std::size_t count);
    // Adds the parts of the screen where the quads signed now draw other pixels than the
    // ones signed before: each quad not among them, in the order they were, at its box.
    // The quads found in both, in the same order, draw the same pixels over each other.
    void AddChangesSince(const std::vector<std::uint64_t>& hashes, const std::vector<SDL_Rect>& boxes,
                         std::size_t count);
    // Keeps the frame drawn up to its veil, the veil not yet drawn, as the scene under it
    // (`reused`: only the part drawn again over the one kept).
    void KeepVeiled(bool reused);
    // Keeps the frame as it stands after its veil while the veil stands still (only the
    // part drawn again when the frame began from that copy).
    void KeepWithVeil();
    // Copies rows of the frame drawn so far into a screen-sized copy.
    void CopyFrameRows(std::vector<std::uint32_t>& to, const SDL_Rect& area) const;

    // The scene under a popup: the frame as it stood just before the veil, with what
    // each quad up to it drew and where; the next frame puts it back, draws again only
    // where quads changed (a figure idling) and the veil over it at its alpha of the
    // frame, so a veil fading in or out redraws no scene.
    struct Veiled {
        std::vector<std::uint64_t> hashes;
        std::vector<SDL_Rect> boxes;
        std::uint64_t viewHash = 0;
        bool kept = false;
        // The frame the kept scene was last drawn whole in: the copies used since make it,
        // and are kept while it is, for the frame that draws the scene again.
        std::uint64_t drawnIn = 0;
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
        // The frame with the veil over it, while the veil stands still.
        bool veilKept = false;
        std::vector<std::uint32_t> withVeil;
    };
    Veiled veiled;
    // The frame before, when it had no veil and is still in the window's pixels as drawn:
    // what each quad drew and where, so that a popup's first frame begins from it.
    struct Drawn {
        bool kept = false;
        std::uint64_t viewHash = 0;
        std::uint32_t* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
        std::vector<std::uint64_t> hashes;
        std::vector<SDL_Rect> boxes;
    };
    Drawn drawn;
    // This frame began from the frame before as it stands in the window's pixels.
    bool fromDrawn = false;
    // The view is the one of the frame before, or changed in this frame alone (a scene's
    // camera shown at once; the first frame of a zoom too): not during a zoom or a move.
    bool viewSettled = false;
    bool lastViewStill = false;
    std::uint64_t lastViewHash = 0;
    // This frame began from the copy with the veil.
    bool veilKept = false;
    // This frame's veil is not the one of the frame before (a popup opening or closing).
    bool veilFading = false;
    std::vector<std::uint64_t> frameHashes;
    std::vector<SDL_Rect> frameBoxes;
    // The parts of the screen drawn again over the kept scene, apart from each other.
    std::vector<SDL_Rect> dirtyParts;
    // Adds a part of the screen to draw again, joined with those it overlaps (and, of
    // more than a few, the two nearest joined).
    void AddDirtyPart(SDL_Rect area);
    // The part of the screen the quad drawn now is clipped to.
    std::optional<SDL_Rect> limit;
    // What each quad of the frame draws: `count` rectangles of `pieces` from `first`
    // (none: all of it), or nothing when hidden.
    struct Shown {
        std::uint32_t first = 0, count = 0;
        bool hidden = false;
    };
    std::vector<Shown> shown;
    std::vector<SDL_Rect> pieces;
    // The opaque rectangles of the quads after the one looked at.
    std::vector<SDL_Rect> covers;
    std::optional<SDL_Rect> piece;
    // Set once a quad is drawn by a stand-in (a copy still being scaled).
    bool provisional = false;

    SDL_Renderer* renderer;
    bool software = false;
    bool ownBlending = false;
    // The shade's small picture, for a renderer that does not blend by our own loops.
    SDL_Texture* shadeTexture = nullptr;
    int shadeWidth = 0, shadeHeight = 0;
    std::vector<std::uint32_t> shadePixels;
    BlendTarget frameTarget;
    std::map<ScaledKey, Scaled> scaled;
    // The copies asked for ahead of hidden pictures, each once.
    std::set<ScaledKey> copiedAhead;
    // The pixels of the atlas pages' textures, by their textures, that copies are cut from.
    std::map<SDL_Texture*, std::shared_ptr<const PagePixels>> pagePixels;
    // The same of the textures of their own, whose pixels change: cut on this thread only.
    std::map<SDL_Texture*, std::shared_ptr<const PagePixels>> ownPixels;
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0, scratchHeight = 0;
    StretchWorker stretching;
    RenderView view;
    int screenWidth = 0, screenHeight = 0;
    std::uint64_t frame = 0;
    std::map<const Texture*, Uploaded> textures;
    std::map<std::string, SDL_Texture*> pages;  // atlas page files
    // Pages wanted ahead, being decoded aside, and those waiting their turn.
    std::map<std::string, std::future<SDL_Surface*>> decoding;
    std::deque<std::string> ahead;
    std::vector<std::string> decodeOrder;  // of those decoding, as they were started
    // Pages asked after while on their way: each is made its texture after any frame.
    std::set<std::string> awaited;
    static constexpr std::size_t decodingAside = 2;
    static constexpr std::size_t decodedWaiting = 8;
    std::uint64_t framesSincePageMade = 0;
    std::chrono::microseconds pageTextureTime{5000};  // what making a page's texture takes
    std::map<std::tuple<std::string, int>, TTF_Font*> fonts;
    std::deque<WantedTextSize> textSizesAhead;  // faces to open at a size, after frames with room
    std::uint64_t framesWithoutTextSizeRoom = 0;
    // Each font file's bytes, read once: a face of a new size opens from memory.
    std::map<std::string, std::vector<char>> fontFiles;
    std::map<std::tuple<const void*, bool, int, std::string>, Uploaded> texts;
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, SDL_Texture*> greys;
    bool clipping = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace Platform
