// The prepared binary forms the build writes beside the JSON sources (skeletons,
// object clips, animator controllers, hotel scenes and templates, the sprite sheet): what is read back is what was
// written, a form made from other text or cut short is never taken, and the loaders
// take the form only while it matches the JSON beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerBinary.h"
#include "platform/animation/ObjectClips.h"
#include "platform/animation/ObjectClipsBinary.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonDataBinary.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/SpriteSheetBinary.h"
#include "platform/resources/ContentHash.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileBinary.h"
#include "platform/ui/UITemplates.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform;

// Read as binary, because the hash is taken over these bytes and a translated line ending would
// change it. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One kind of prepared form: its JSON parsed and written, and read back written again.
struct Kind {
    // Shown in the failure messages.
    const char* name;
    std::function<bool(const fs::path&)> isSource;  // below content/resources
    std::function<std::string(const std::string& json, uint64_t hash)> prepare;
    // Gives nothing when the form is refused. Otherwise the data read are written with the same
    // hash, so comparing bytes takes the place of comparing the structures field by field.
    std::function<std::optional<std::string>(const std::string& bytes, uint64_t hash)> readAndWriteAgain;
};

// Built on the first call and kept, so pointers to its elements stay valid. The order matters:
// AFormOfOtherTextOrCutShortIsNotTaken picks its kinds by index.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {"skeleton", [](const fs::path& p) { return p.generic_string().starts_with("Skeletons/"); },
         [](const std::string& json, uint64_t hash) { return SkeletonDataBinary::Write(SkeletonData::Parse(json), hash); },
         [](const std::string& bytes, uint64_t hash) -> std::optional<std::string> {
             auto data = SkeletonDataBinary::Read(bytes, hash);
             if (!data) return std::nullopt;
             return SkeletonDataBinary::Write(*data, hash);
         }},
        {"clips", [](const fs::path& p) { return p.stem().string().ends_with("Clips"); },
         [](const std::string& json, uint64_t hash) { return ObjectClipsBinary::Write(ObjectClips::Parse(json), hash); },
         [](const std::string& bytes, uint64_t hash) -> std::optional<std::string> {
             auto clips = ObjectClipsBinary::Read(bytes, hash);
             if (!clips) return std::nullopt;
             return ObjectClipsBinary::Write(*clips, hash);
         }},
        {"controller",
         [](const fs::path& p) {
             // Names ending in "Clips" are ruled out first, since the clips kind claims them in
             // any folder. Otherwise a clips file in an Animators folder would count as both
             // kinds. Characters/Animators/Guest.json matches by its folder, not by its stem.
             const std::string stem = p.stem().string();
             return !stem.ends_with("Clips") &&
                    (std::find(p.begin(), p.end(), "Animators") != p.end() || stem.ends_with("Animator"));
         },
         [](const std::string& json, uint64_t hash) {
             return AnimatorControllerBinary::Write(AnimatorController::Parse(json), hash);
         },
         [](const std::string& bytes, uint64_t hash) -> std::optional<std::string> {
             auto controller = AnimatorControllerBinary::Read(bytes, hash);
             if (!controller) return std::nullopt;
             return AnimatorControllerBinary::Write(*controller, hash);
         }},
        {"template",
         [](const fs::path& p) {
             // Hotel scenes are parsed by the same SceneFile and would pass the check below, so
             // they are left to the scene kind.
             if (p.generic_string().starts_with("Hotels/")) return false;
             try {
                 // Templates have no folder or ending of their own, so parsing decides. Only a
                 // SceneFileError means that the file is of another format; a different exception
                 // leaves the function and fails the test.
                 SceneFile::Parse(ReadFile(fs::path(HOTEL_CONTENT_DIR) / "resources" / p), "template");
                 return true;
             } catch (const SceneFileError&) {
                 return false;  // another format
             }
         },
         [](const std::string& json, uint64_t hash) { return SceneFileBinary::Write(SceneFile::Parse(json, "template"), hash); },
         [](const std::string& bytes, uint64_t hash) -> std::optional<std::string> {
             auto scene = SceneFileBinary::Read(bytes, hash, "template");
             if (!scene) return std::nullopt;
             return SceneFileBinary::Write(*scene, hash);
         }},
        {"scene", [](const fs::path& p) { return p.generic_string().starts_with("Hotels/"); },
         [](const std::string& json, uint64_t hash) { return SceneFileBinary::Write(SceneFile::Parse(json, "scene"), hash); },
         [](const std::string& bytes, uint64_t hash) -> std::optional<std::string> {
             auto scene = SceneFileBinary::Read(bytes, hash, "scene");
             if (!scene) return std::nullopt;
             return SceneFileBinary::Write(*scene, hash);
         }},
    };
    return kinds;
}

// Every source file of the content, by kind: what is read back writes the same bytes.
TEST(PreparedForms, EveryContentFileReadsBackAsWritten) {
    const fs::path resources = fs::path(HOTEL_CONTENT_DIR) / "resources";
    for (const Kind& kind : Kinds()) {
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            // The kinds judge the path below resources, so "Skeletons/" or "Hotels/" matches only
            // as the top folder.
            const fs::path relative = fs::relative(entry.path(), resources);
            // The cheap checks come first, as the template kind's isSource reads and parses the
            // file.
            if (!entry.is_regular_file() || entry.path().extension() != ".json" || !kind.isSource(relative)) continue;
            const std::string json = ReadFile(entry.path());
            const std::string bytes = kind.prepare(json, ContentHash(json));
            // A refused form gives an empty optional, which is unequal to any string, so a refusal
            // fails here without a check of its own.
            EXPECT_EQ(kind.readAndWriteAgain(bytes, ContentHash(json)), bytes) << relative;
            ++files;
        }
        // Without this, a kind whose isSource matches no file would pass with nothing compared.
        EXPECT_GT(files, 0) << kind.name;
    }
}

// A form is taken only while its hash is the text's: any edit of the text must change
// the hash, wherever it falls among the steps of 32 bytes and the zero-padded rest.
TEST(PreparedForms, EveryEditOfATextChangesItsHash) {
    std::set<std::string> texts;
    std::set<uint64_t> hashes;
    // Only a text not met before adds its hash, since some edits may give a text already in the
    // set. The two sets then have the same size exactly when no two different texts share a hash.
    auto add = [&](const std::string& text) {
        if (texts.insert(text).second) hashes.insert(ContentHash(text));
    };
    // The lengths lie on and next to multiples of 8, 16 and 32, where the last step of the hash
    // goes from full to partly filled.
    for (size_t length : {0, 1, 7, 8, 15, 16, 17, 31, 32, 33, 48, 63, 64, 65, 100}) {
        std::string text;
        // The letters depend on both place and length: length 1 gives "b", while a text of length
        // 7 starts with "h". Neighbouring letters always differ.
        for (size_t i = 0; i < length; ++i) text += char('a' + (i * 7 + length) % 26);
        add(text);
        // One more zero byte at the end must not be lost in the zero padding.
        add(text + '\0');
        if (length > 0) add(text.substr(1));
        // Each byte in turn becomes a zero, a quote and its own value with the top bit flipped.
        // The zero is the hard case near the end, where it looks like padding.
        for (size_t at = 0; at < length; ++at)
            for (char other : {'\0', '"', char(text[at] ^ 0x80)}) {
                std::string edited = text;
                edited[at] = other;
                add(edited);
            }
        // Swaps the first two runs of 16 bytes. The bytes are the same and only their order
        // differs, so a hash that merely added up its parts would miss it.
        if (length >= 32) add(text.substr(16, 16) + text.substr(0, 16) + text.substr(32));
    }
    // The lengths add up to 500, so three edits at each place try 1500 texts. The check makes sure
    // that the comparison below is not passed by a handful of them.
    EXPECT_GT(texts.size(), 1000u);
    EXPECT_EQ(hashes.size(), texts.size());
}

TEST(PreparedForms, AFormOfOtherTextOrCutShortIsNotTaken) {
    const std::string json = ReadFile(fs::path(HOTEL_CONTENT_DIR) / "resources/Skeletons/Zev.json");
    const std::string clipsJson = ReadFile(fs::path(HOTEL_CONTENT_DIR) / "resources/Fx/SmokePuffClips.json");
    const std::string controllerJson = ReadFile(fs::path(HOTEL_CONTENT_DIR) / "resources/Characters/Animators/Guest.json");
    const std::string sceneJson = ReadFile(fs::path(HOTEL_CONTENT_DIR) / "resources/Hotels/Hotel-01-Zorod.json");
    // Indices into Kinds(): 0 is skeleton, 1 clips, 2 controller and 4 scene. The template, 3, is
    // written and read by the same SceneFileBinary as the scene.
    const std::pair<const Kind*, const std::string*> samples[] = {
        {&Kinds()[0], &json}, {&Kinds()[1], &clipsJson}, {&Kinds()[2], &controllerJson}, {&Kinds()[4], &sceneJson}};
    for (auto [kind, source] : samples) {
        const uint64_t hash = ContentHash(*source);
        const std::string bytes = kind->prepare(*source, hash);
        // The bytes are whole and unchanged here; only the hash asked for differs, and that alone
        // must refuse them.
        EXPECT_FALSE(kind->readAndWriteAgain(bytes, hash + 1)) << kind->name << ": made from other text";
        EXPECT_FALSE(kind->readAndWriteAgain("", hash)) << kind->name << ": empty";
        std::string wrongMagic = bytes;
        wrongMagic[0] = 'X';
        EXPECT_FALSE(kind->readAndWriteAgain(wrongMagic, hash)) << kind->name << ": not a prepared form";
        // A reader has to end exactly at the last byte, so one byte too many is refused just like
        // one too few.
        EXPECT_FALSE(kind->readAndWriteAgain(bytes + "x", hash)) << kind->name << ": trailing bytes";
        // Cut anywhere (a build stopped half way): refused, never read past the end.
        for (size_t length = 0; length < bytes.size(); length += 1 + bytes.size() / 997)
            EXPECT_FALSE(kind->readAndWriteAgain(bytes.substr(0, length), hash)) << kind->name << ": cut at " << length;
    }
}

TEST(PreparedForms, ACorruptIndexOrCountIsRefused) {
    // No skins and no animations are added, so what follows the slot has a fixed size and can be
    // counted back from the end.
    SkeletonData d;
    d.bones.push_back({"root"});
    d.bones.push_back({"arm", 0});
    d.slots.push_back({"arm", 1, "", Color::white()});
    const std::string bytes = SkeletonDataBinary::Write(d, 7);
    // The untouched form must be readable, or the refusals below would prove nothing.
    ASSERT_TRUE(SkeletonDataBinary::Read(bytes, 7));
    // The slot's bone index is the 4 bytes before its (empty) attachment text and colour.
    std::string badBone = bytes;
    // 4 + 4 + 16 + 4 are the parts after the index and the last 4 is the index itself, so it
    // starts 32 bytes before the end.
    const size_t boneAt = bytes.size() - 4 /*animations*/ - 4 /*skins*/ - 16 /*colour*/ - 4 /*attachment*/ - 4;
    // There are two bones, so 9 is past the last. Numbers are stored low byte first, and changing
    // the first byte is enough to turn 1 into 9.
    badBone[boneAt] = 9;
    EXPECT_FALSE(SkeletonDataBinary::Read(badBone, 7));
    // A count far beyond what the bytes hold asks for no memory.
    std::string hugeCount = bytes;
    // With no animations their count is the last thing in the form, so whatever it claims, no
    // bytes follow to back it up.
    const size_t animationsAt = bytes.size() - 4;
    for (size_t i = 0; i < 4; ++i) hugeCount[animationsAt + i] = char(0xff);
    EXPECT_FALSE(SkeletonDataBinary::Read(hugeCount, 7));
}

// A skin's attachments are found by slot and name once read back; a form that lists them
// out of their order, or one twice, is refused (they are found by a binary search).
TEST(PreparedForms, ASkinsAttachmentsAreFoundByKeyAndMustComeInTheirOrder) {
    // Both slots have an "arm", and "arm" is the beginning of "armour". A search that compares
    // only the slot, only the name or only the beginning of a name finds a wrong entry, and the
    // width tells which one it found.
    SkeletonData d;
    d.bones.push_back({"root"});
    for (const char* slot : {"body", "hat"}) d.slots.push_back({slot, 0, "", Color::white()});
    const auto attachment = [](int slot, std::string name, float width) {
        RegionAttachment a;
        a.name = name;
        a.width = width;
        // The key is the slot and then the name, and pairs compare in that order, so (0, "armour")
        // comes before (1, "arm").
        return std::pair{std::pair{slot, name}, a};
    };
    SkinData skin;
    skin.name = "default";
    skin.attachments = {attachment(0, "arm", 1), attachment(0, "armour", 2), attachment(1, "arm", 3), attachment(1, "cap", 4)};
    d.skins = {skin};
    const auto read = SkeletonDataBinary::Read(SkeletonDataBinary::Write(d, 7), 7);
    ASSERT_TRUE(read);
    const SkinData& back = read->skins.at(0);
    for (auto [slot, name, width] : {std::tuple{0, "arm", 1.f}, {0, "armour", 2.f}, {1, "arm", 3.f}, {1, "cap", 4.f}}) {
        const RegionAttachment* found = back.Find(slot, name);
        ASSERT_TRUE(found) << slot << " " << name;
        EXPECT_EQ(found->width, width) << slot << " " << name;
    }
    // Names that only the other slot has, the mere beginning of a name, a slot past the last and a
    // negative one: each must give null and not a neighbouring entry.
    for (auto [slot, name] : {std::pair{0, "cap"}, {1, "armour"}, {0, "ar"}, {2, "arm"}, {-1, "arm"}})
        EXPECT_FALSE(back.Find(slot, name)) << slot << " " << name;

    // The first order swaps two entries of slot 0, the second swaps two of slot 1. The third holds
    // entry 1 twice in a row, which no sorting puts right: keys must rise strictly, not just never
    // fall.
    for (auto order : {std::vector<size_t>{1, 0, 2, 3}, {0, 1, 3, 2}, {0, 1, 1, 2}}) {
        SkeletonData edited = d;
        edited.skins[0].attachments.clear();
        // The entries are written in the order they are put here, so it falls to the reader to
        // refuse them.
        for (size_t i : order) edited.skins[0].attachments.push_back(skin.attachments[i]);
        EXPECT_FALSE(SkeletonDataBinary::Read(SkeletonDataBinary::Write(edited, 7), 7))
            << order[0] << order[1] << order[2] << order[3];
    }
}

// An animation whose keys are held in another order than its timelines': each timeline
// reads back with its own keys.
TEST(PreparedForms, AnAnimationsTimelinesReadBackWithTheirOwnKeys) {
    SkeletonData d;
    d.bones.push_back({"root"});
    d.bones.push_back({"arm", 0});
    d.slots.push_back({"arm", 1, "arm", Color::white()});
    d.slots.push_back({"hat", 0, "", Color::white()});
    SkeletonAnimationData wave;
    wave.name = "wave";
    wave.duration = 1;
    // A bone key is its time and two values. The numbers differ between timelines, so a key that
    // ends up with the wrong one shows.
    const std::vector<BoneKey> armScale{{0, 1, 2}}, armRotate{{0, 10, 0}, {1, 20, 0}}, rootMove{{0.5f, 3, 4}};
    const std::vector<ColorKey> hatColour{{0.25f, {1, 0, 0, 1}}};
    const std::vector<AttachmentKey> armShown{{0, "arm"}, {0.5f, std::nullopt}}, hatShown{{0.75f, "hat"}};
    BoneTimeline root, arm;
    arm.bone = 1;
    // AddKeys stores the keys in the animation and returns the run by which they are found again.
    // The arm's scale goes in first, then the root's keys, then the arm's rotation, so the arm's
    // runs do not lie side by side.
    arm.scale = wave.AddKeys(armScale);
    root.translate = wave.AddKeys(rootMove);
    arm.rotate = wave.AddKeys(armRotate);
    wave.bones = {arm, root};
    SlotTimeline hatLine, armLine;
    hatLine.slot = 1;
    hatLine.color = wave.AddKeys(hatColour);
    hatLine.attachment = wave.AddKeys(hatShown);
    armLine.attachment = wave.AddKeys(armShown);
    // The hat's keys were added before the arm's, but the arm's line is listed first, so the
    // attachment keys too are stored in another order than their timelines.
    wave.slots = {armLine, hatLine};
    d.animations.push_back(wave);

    const std::string bytes = SkeletonDataBinary::Write(d, 7);
    const auto read = SkeletonDataBinary::Read(bytes, 7);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->animations.size(), 1u);
    const SkeletonAnimationData& back = read->animations[0];
    // A run has a meaning only together with the animation that holds its keys, and its place
    // there may change on reading. The keys are therefore looked up in their own animation and
    // copied to plain arrays, which can be compared.
    const auto boneKeys = [](const SkeletonAnimationData& a, KeyRun<BoneKey> run) {
        std::vector<std::array<float, 3>> keys;
        for (const BoneKey& k : a.Keys(run)) keys.push_back({k.time, k.a, k.b});
        return keys;
    };
    ASSERT_EQ(back.bones.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.bones[i].bone, wave.bones[i].bone);
        // Goes through the three runs of a bone timeline by pointer to member. Runs that were
        // never filled, such as the root's rotation, are compared too and must come back the same.
        for (auto run : {&BoneTimeline::rotate, &BoneTimeline::translate, &BoneTimeline::scale})
            EXPECT_EQ(boneKeys(back, back.bones[i].*run), boneKeys(wave, wave.bones[i].*run)) << "bone timeline " << i;
    }
    ASSERT_EQ(back.slots.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.slots[i].slot, wave.slots[i].slot);
        const auto shown = back.Keys(back.slots[i].attachment), wanted = wave.Keys(wave.slots[i].attachment);
        // An assertion that stops the test, as the loop below uses one index for both lists.
        ASSERT_EQ(shown.size(), wanted.size()) << "slot timeline " << i;
        for (size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k].time, wanted[k].time);
            EXPECT_EQ(shown[k].name, wanted[k].name);
        }
        const auto colours = back.Keys(back.slots[i].color), wantedColours = wave.Keys(wave.slots[i].color);
        ASSERT_EQ(colours.size(), wantedColours.size()) << "slot timeline " << i;
        for (size_t k = 0; k < colours.size(); ++k) {
            EXPECT_EQ(colours[k].time, wantedColours[k].time);
            EXPECT_EQ(colours[k].color, wantedColours[k].color);
        }
    }
    // Laid out in the timelines' order, it writes the same bytes again.
    EXPECT_EQ(SkeletonDataBinary::Write(*read, 7), bytes);
}

// A timeline's count of keys of a kind that the keys written after the timelines do not
// hold would give it keys past them: refused.
TEST(PreparedForms, TimelinesCountingOtherKeysThanWrittenAreRefused) {
    // One slot timeline with one key of each kind keeps the end of the form short enough to count
    // back through.
    SkeletonData d;
    d.bones.push_back({"root"});
    d.slots.push_back({"body", 0, "", Color::white()});
    SkeletonAnimationData blink;
    blink.name = "blink";
    SlotTimeline line;
    line.attachment = blink.AddKeys(std::vector<AttachmentKey>{{0, std::nullopt}});
    line.color = blink.AddKeys(std::vector<ColorKey>{{0, Color::white()}});
    blink.slots = {line};
    d.animations.push_back(blink);
    const std::string bytes = SkeletonDataBinary::Write(d, 7);
    ASSERT_TRUE(SkeletonDataBinary::Read(bytes, 7));
    // From the end: the colour keys (a count and one key of 20 bytes), the attachment keys
    // (a count and one key: its time and "none"), before them the timeline's two counts.
    const size_t colourKeys = 4 + 20, attachmentKeys = 4 + 5;
    // The colour count starts 24 + 9 + 4 = 37 bytes before the end, and the attachment count 4
    // bytes earlier, at 41.
    const size_t colourCountAt = bytes.size() - colourKeys - attachmentKeys - 4;
    const size_t attachmentCountAt = colourCountAt - 4;
    // Both counts are 1 as written. A 2 claims a key that is not there, and a 0 leaves a written
    // key that belongs to no timeline; each must be refused.
    for (auto [at, count] : {std::pair{colourCountAt, 2}, {colourCountAt, 0}, {attachmentCountAt, 2}, {attachmentCountAt, 0}}) {
        std::string edited = bytes;
        // The low byte is stored first, so one byte is enough to set such a small count.
        edited[at] = char(count);
        EXPECT_FALSE(SkeletonDataBinary::Read(edited, 7)) << "count at " << at << " made " << count;
    }
}

TEST(PreparedForms, TheSpriteSheetReadsBackWithItsPagesAndSprites) {
    SpriteSheet sheet(50);
    const int page = sheet.AddPage(Texture::FromFile("Sprites/atlas-0.png", 256, 128));
    // The sprite is not given a scale of its own; the 50 checked below has to come from the sheet.
    sheet.AddSprite("a/b", page, {1, 2, 30, 40}, {0.25f, 1});
    const std::string bytes = SpriteSheetBinary::Write(sheet, 3);
    auto read = SpriteSheetBinary::Read(bytes, 3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixelsPerUnit(), 50);
    ASSERT_EQ(read->pages().size(), 1u);
    EXPECT_EQ(read->pages()[0].file(), "Sprites/atlas-0.png");
    EXPECT_EQ(read->pages()[0].height(), 128);
    const Sprite& sprite = read->Get("a/b");
    // The pointer must lead to the page inside the sheet just read. One that still led to the
    // written sheet would dangle once that sheet is gone.
    EXPECT_EQ(sprite.texture, &read->pages()[0]);
    EXPECT_EQ(sprite.rect.width, 30);
    EXPECT_EQ(sprite.pivot.x, 0.25f);
    EXPECT_EQ(sprite.pixelsPerUnit, 50);
    EXPECT_FALSE(SpriteSheetBinary::Read(bytes, 4));
    EXPECT_FALSE(SpriteSheetBinary::Read(bytes.substr(0, bytes.size() - 1), 3));
}

// The loaders take a prepared form only while it was made from the JSON beside it: a
// form whose data differ from the JSON shows which one was read.
class PreparedLoadTest : public ::testing::Test {
protected:
    // The forms and the JSON lie in two folders, so a loader has to match them through the search
    // path and not by looking in a single place.
    void SetUp() override { Resources::SetSearchPath({built.Path(), authored.Path()}); }
    // The search path is shared by all users of Resources and would otherwise still name these
    // folders in the next test.
    void TearDown() override { Resources::ResetSearchPath(); }

    TestSupport::TempFolder built, authored;
};

TEST_F(PreparedLoadTest, ASkeletonIsTakenFromTheFormMadeFromItsTextElseParsed) {
    const std::string json = R"({"name": "FromJson", "bones": [{"name": "root"}]})";
    SkeletonData marked = SkeletonData::Parse(json);
    marked.name = "FromPreparedForm";
    // Each case has a path of its own, so neither load can be answered with what the other one
    // loaded.
    for (auto [path, hash, expected] : {std::tuple{"Skeletons/Fresh", ContentHash(json), "FromPreparedForm"},
                                        std::tuple{"Skeletons/Stale", ContentHash(json) + 1, "FromJson"}}) {
        authored.Write(std::string(path) + ".json", json);
        built.Write(SkeletonDataBinary::PreparedPath(path), SkeletonDataBinary::Write(marked, hash));
        EXPECT_EQ(SkeletonData::Load(path)->name, expected) << path;
    }
}

// A controller is named with or without ".json"; both names find the one form.
TEST_F(PreparedLoadTest, AControllerIsTakenFromTheFormMadeFromItsTextUnderEitherName) {
    const std::string json = R"({"states": [{"name": "FromJson"}]})";
    AnimatorController marked = AnimatorController::Parse(json);
    marked.states[0].name = "FromPreparedForm";
    AnimatorController broken = marked;
    // No state has this name, so the form is invalid though its hash is right. A matching hash
    // alone is not enough: the loader must turn to the JSON.
    broken.defaultState = "Missing";
    const struct {
        const char* path;
        const char* named;
        uint64_t hash;
        const AnimatorController* form;
        const char* expected;
    } cases[] = {
        {"Animators/Fresh", "Animators/Fresh", ContentHash(json), &marked, "FromPreparedForm"},
        {"Animators/FreshJson", "Animators/FreshJson.json", ContentHash(json), &marked, "FromPreparedForm"},
        {"Animators/Stale", "Animators/Stale", ContentHash(json) + 1, &marked, "FromJson"},
        {"Animators/Invalid", "Animators/Invalid", ContentHash(json), &broken, "FromJson"},
    };
    for (const auto& c : cases) {
        authored.Write(std::string(c.path) + ".json", json);
        // The form is filed under the path without ".json", while the second case asks for it with
        // the ending.
        built.Write(AnimatorControllerBinary::PreparedPath(c.path), AnimatorControllerBinary::Write(*c.form, c.hash));
        EXPECT_EQ(AnimatorController::Load(c.named)->states.at(0).name, c.expected) << c.named;
    }
}

TEST_F(PreparedLoadTest, ATemplateIsTakenFromTheFormMadeFromItsTextElseParsed) {
    const std::string json = R"({"objects": [{"name": "FromJson"}]})";
    SceneFile marked = SceneFile::Parse(json, "template");
    marked.objects[0].name = "FromPreparedForm";
    // The shift is added to the hash of the JSON: 0 keeps the form fresh, 1 makes it stale.
    for (auto [path, shift, expected] : {std::tuple{"SceneUI/Fresh", uint64_t(0), "FromPreparedForm"},
                                         std::tuple{"SceneUI/Stale", uint64_t(1), "FromJson"}}) {
        authored.Write(std::string(path) + ".json", json);
        // Scene forms are named from the path with its ".json", unlike those of skeletons,
        // controllers and clips.
        built.Write(SceneFileBinary::PreparedPath(std::string(path) + ".json"),
                    SceneFileBinary::Write(marked, ContentHash(json) + shift));
        const auto file = UITemplates::Load(path);
        EXPECT_EQ(file->objects.at(0).name, expected) << path;
        // The name is the path asked for, whether the form or the JSON was read, and not the
        // "template" given to Parse above.
        EXPECT_EQ(file->fileName, path);
    }
}

TEST_F(PreparedLoadTest, ClipsAndScenesAreTakenFromTheirFormsOnlyWhileTheyMatch) {
    const std::string clipsJson = R"({"clips": [{"name": "FromJson", "curves": [{"property": "x", "keys": [[0, 1]]}]}]})";
    ObjectClips markedClips = ObjectClips::Parse(clipsJson);
    markedClips.clips[0].name = "FromPreparedForm";
    const std::string sceneJson = R"({"objects": [{"name": "FromJson"}]})";
    SceneFile markedScene = SceneFile::Parse(sceneJson, "scene");
    markedScene.objects[0].name = "FromPreparedForm";
    for (auto [suffix, shift, expected] : {std::tuple{"Fresh", uint64_t(0), "FromPreparedForm"},
                                           std::tuple{"Stale", uint64_t(1), "FromJson"}}) {
        const std::string clipsPath = std::string("Fx/") + suffix + "Clips";
        authored.Write(clipsPath + ".json", clipsJson);
        built.Write(ObjectClipsBinary::PreparedPath(clipsPath),
                    ObjectClipsBinary::Write(markedClips, ContentHash(clipsJson) + shift));
        EXPECT_EQ(ObjectClips::Load(clipsPath)->clips[0].name, expected) << clipsPath;

        const std::string scenePath = std::string("Hotels/") + suffix + ".json";
        authored.Write(scenePath, sceneJson);
        built.Write(SceneFileBinary::PreparedPath(scenePath),
                    SceneFileBinary::Write(markedScene, ContentHash(sceneJson) + shift));
        // The loader is given the full path of the JSON in one folder and has to find the form
        // that lies in the other.
        const SceneFile scene = SceneFile::Load(authored / scenePath);
        EXPECT_EQ(scene.objects.at(0).name, expected) << scenePath;
        // Reading from the form must not show in the name: it stays that of the JSON.
        EXPECT_EQ(scene.fileName, authored / scenePath);
    }
}

// hotel-prepare writes each hotel scene with its navigation mesh, the one its
// walkable area builds.
TEST(PreparedForms, TheBuildsHotelScenesCarryTheirNavigationMesh) {
    const fs::path hotels = fs::path(HOTEL_CONTENT_DIR) / "resources/Hotels";
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(hotels)) {
        if (entry.path().extension() != ".json") continue;
        const std::string json = ReadFile(entry.path());
        const std::string resourcePath = "Hotels/" + entry.path().filename().string();
        // Needs the forms of a finished build in HOTEL_RESOURCES_DIR. A form that was not written
        // reads as an empty string, which is refused and stops the test at the assertion below.
        const std::string bytes = ReadFile(fs::path(HOTEL_RESOURCES_DIR) / SceneFileBinary::PreparedPath(resourcePath));
        const auto scene = SceneFileBinary::Read(bytes, ContentHash(json), resourcePath);
        ASSERT_TRUE(scene) << resourcePath;
        ASSERT_TRUE(scene->walkableArea) << resourcePath;
        // The mesh is built anew from the area stored in the form, so tiles left over from another
        // area, or none at all, fail here. The area must be present to be dereferenced, hence the
        // assertion before.
        EXPECT_EQ(scene->navMeshTiles, NavMesh(*scene->walkableArea).TileData()) << resourcePath;
        ++scenes;
    }
    // An empty folder would otherwise pass without one scene checked.
    EXPECT_GT(scenes, 0);
}

}  // namespace
