// The content build's record of its sources' hashes: a source whose file still bears
// the recorded stamp has its hash taken from the record, and any write to the file,
// even one that keeps its size and sets its modification time back, has it read and
// hashed again; the loaders then take the prepared form by the recorded hash.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonDataBinary.h"
#include "platform/resources/ContentHash.h"
#include "platform/resources/PreparedSource.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SourceRecord.h"
#include "support/TempFolder.h"

namespace {

using namespace Platform;

constexpr int64_t second = int64_t(1000) * 1000 * 1000;

// A time well after any file of the test was written: its stamps are trusted.
int64_t Later(const std::string& path) { return SourceRecord::StampOf(path.c_str())->changed + 60 * second; }

class SourceRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetSearchPath({built.Path(), authored.Path()}); }
    void TearDown() override { Resources::ResetSearchPath(); }

    // The record of the files, written where the resources find it, read afresh.
    void Record(const std::vector<std::pair<std::string, uint64_t>>& files) {
        std::vector<SourceRecord::Entry> entries;
        for (const auto& [path, hash] : files) entries.push_back(*SourceRecord::Record(path, hash, Later(path)));
        built.Write(SourceRecord::fileName, SourceRecord::Write(entries));
        SourceRecord::Forget();
    }

    TestSupport::TempFolder built, authored;
};

TEST_F(SourceRecordTest, AFileAsRecordedHasItsHashFromTheRecordAndAnyWriteUndoesIt) {
    const std::string kept = authored.Write("Kept.json", "{\"a\": 1}");
    const std::string rewritten = authored.Write("Rewritten.json", "{\"a\": 1}");
    const std::string unrecorded = authored.Write("Unrecorded.json", "{\"a\": 1}");
    Record({{kept, 11}, {rewritten, 22}});
    EXPECT_EQ(SourceRecord::RecordedHash(kept), 11u);
    EXPECT_EQ(SourceRecord::RecordedHash(rewritten), 22u);
    EXPECT_EQ(SourceRecord::RecordedHash(unrecorded), std::nullopt);

    // Same size, and its modification time set back to the recorded one: the change
    // time still tells.
    struct stat before {};
    ASSERT_EQ(::stat(rewritten.c_str(), &before), 0);
    authored.Write("Rewritten.json", "{\"a\": 2}");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, rewritten.c_str(), times, 0), 0);
    EXPECT_EQ(SourceRecord::RecordedHash(rewritten), std::nullopt);
    EXPECT_EQ(SourceRecord::RecordedHash(kept), 11u);

    // A source's hash: the record's while it holds, else its text's.
    auto source = PreparedSource::Find("Rewritten");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Hash(), ContentHash("{\"a\": 2}"));
    EXPECT_EQ(PreparedSource::Find("Kept")->Hash(), 11u);
    EXPECT_FALSE(PreparedSource::Find("Missing"));
}

TEST_F(SourceRecordTest, AFileChangedJustBeforeTheRecordIsLeftOut) {
    const std::string path = authored.Write("Fresh.json", "{}");
    const int64_t changed = SourceRecord::StampOf(path.c_str())->changed;
    EXPECT_FALSE(SourceRecord::Record(path, 1, changed + second));
    EXPECT_TRUE(SourceRecord::Record(path, 1, changed + 10 * second));
    EXPECT_FALSE(SourceRecord::Record(authored / "Missing.json", 1, changed + 10 * second));
}

TEST_F(SourceRecordTest, ARecordOfAnotherVersionOrCutShortIsRefused) {
    const std::string path = authored.Write("A.json", "{}");
    const std::string bytes = SourceRecord::Write({*SourceRecord::Record(path, 7, Later(path))});
    const auto read = SourceRecord::Read(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->at(0).path, path);
    EXPECT_EQ(read->at(0).hash, 7u);
    EXPECT_EQ(read->at(0).stamp, *SourceRecord::StampOf(path.c_str()));
    std::string otherVersion = bytes;
    otherVersion[4] = 2;
    for (const std::string& bad : {bytes.substr(0, bytes.size() - 1), bytes + "x", otherVersion, std::string("HSRI")})
        EXPECT_FALSE(SourceRecord::Read(bad)) << bad.size();
    // A broken record in the resources is as none: every hash is the text's.
    built.Write(SourceRecord::fileName, bytes.substr(0, 20));
    SourceRecord::Forget();
    EXPECT_EQ(SourceRecord::RecordedHash(path), std::nullopt);
    EXPECT_EQ(PreparedSource::Find("A")->Hash(), ContentHash("{}"));
}

// The form is marked with a hash only the record gives: taken while the JSON file is as
// recorded, and parsed from the JSON once it was written again.
TEST_F(SourceRecordTest, ALoaderTakesTheFormByTheRecordedHashOnlyWhileTheFileIsAsRecorded) {
    const std::string json = R"({"name": "FromJson", "bones": [{"name": "root"}]})";
    SkeletonData marked = SkeletonData::Parse(json);
    marked.name = "FromPreparedForm";
    const uint64_t recordedOnly = ContentHash(json) + 1;
    const std::string kept = authored.Write("Skeletons/RecordKept.json", json);
    const std::string edited = authored.Write("Skeletons/RecordEdited.json", json);
    for (const char* path : {"Skeletons/RecordKept", "Skeletons/RecordEdited"})
        built.Write(SkeletonDataBinary::PreparedPath(path), SkeletonDataBinary::Write(marked, recordedOnly));
    Record({{kept, recordedOnly}, {edited, recordedOnly}});
    authored.Write("Skeletons/RecordEdited.json", json + " ");
    EXPECT_EQ(SkeletonData::Load("Skeletons/RecordKept")->name, "FromPreparedForm");
    EXPECT_EQ(SkeletonData::Load("Skeletons/RecordEdited")->name, "FromJson");
}

}  // namespace
