/*
 * Covers what is built on ZEFile for saved data: MD5 digests, stream signatures, texts with a
 * stored length, records that name their fields once for both directions, a check on stored
 * counts, and replacing a file only once its new contents are complete. The same call reads or
 * writes depending on the mode of the file, so tests write in an inner scope, whose end closes the
 * file, and then open it again for reading. A wrong signature ends the process unless a
 * NonFatalSignatures object covers that file.
 */
#include "zelibng/files/MD5.h"
#include "zelibng/files/ToolboxSignatures.h"
#include "zelibng/files/ToolboxStrings.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZEFileReplacement.h"
#include "zelibng/files/ZERecord.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

class Streams : public testing::Test
{
protected:
    TemporaryFolder mFolder;
};

// MD5_string is given no length, so the text ends at its first zero byte.
MD5 DigestOf(const std::string& text)
{
    return Toolbox::MD5_string(reinterpret_cast<const unsigned char*>(text.c_str()));
}

}   // namespace

TEST(Digest, KnownDigests)
{
    const struct
    {
        std::string text, hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DigestOf(c.text).hex_digest(), c.hex) << c.text;

    // Until finalize has run there is no digest, and both forms come back empty.
    MD5 pending;
    EXPECT_EQ(pending.hex_digest(), "");
    EXPECT_TRUE(pending.raw_digest().empty());
    EXPECT_EQ(DigestOf("abc").raw_digest().size(), 16u);
    EXPECT_EQ(DigestOf("abc"), DigestOf("abc"));
    EXPECT_NE(DigestOf("abc"), DigestOf("abd"));

    // Bytes added in pieces give the digest of the whole.
    MD5 pieces;
    const std::string text(200, 'q');
    // MD5 works in blocks of 64 bytes. The first piece stops one byte short of a block; the second
    // completes it, fills two more and leaves 8 bytes for finalize (200 = 3 * 64 + 8).
    pieces.update(reinterpret_cast<const unsigned char*>(text.data()), 63);
    pieces.update(reinterpret_cast<const unsigned char*>(text.data()) + 63, 137);
    pieces.finalize();
    EXPECT_EQ(pieces, DigestOf(text));
}

TEST_F(Streams, SignaturesRoundTripAndAMismatchIsFatal)
{
    {
        ZEFile out(mFolder / "save", ZEfileMode::Write);
        EXPECT_EQ(Toolbox::ValidateStream(out, "OWMission"), ZEFile::kNoError);
        // The signature takes 16 bytes, not the nine letters of the name.
        EXPECT_EQ(out.GetPosition(), 16);
    }
    ZEFile in(mFolder / "save", ZEfileMode::Read);
    EXPECT_EQ(Toolbox::ValidateStream(in, "OWMission"), ZEFile::kNoError);

    // A fresh stream, because the first one already stands behind its signature.
    ZEFile other(mFolder / "save", ZEfileMode::Read);
    EXPECT_EXIT(Toolbox::ValidateStream(other, "OWCampaign"), testing::ExitedWithCode(1),
                "^Digital signature of readed stream is not valid \\(OWCampaign\\)\n$");
    // Opening for writing creates a file without bytes. A signature that is missing altogether is
    // as fatal as a wrong one.
    ZEFile empty(mFolder / "empty", ZEfileMode::Write);
    empty.Close();
    empty.Open(mFolder / "empty", ZEfileMode::Read);
    EXPECT_EXIT(Toolbox::ValidateStream(empty, "OWSaveGame"), testing::ExitedWithCode(1), "OWSaveGame");
}

// A reader that can set a damaged file aside has that file's mismatches fail the read; every other file,
// and the same file once the reader is done, keeps the fatal report.
TEST_F(Streams, UnderNonFatalSignaturesOnlyThatFileFailsItsRead)
{
    {
        ZEFile out(mFolder / "save", ZEfileMode::Write);
        EXPECT_EQ(Toolbox::ValidateStream(out, "OWMission"), ZEFile::kNoError);
    }
    ZEFile damaged(mFolder / "save", ZEfileMode::Read);
    ZEFile other(mFolder / "save", ZEfileMode::Read);
    {
        const Toolbox::NonFatalSignatures reader(damaged);
        EXPECT_EQ(Toolbox::ValidateStream(damaged, "OWCampaign"), ZEFile::kReadError);
        // Past the end: the signature is cut short.
        EXPECT_EQ(Toolbox::ValidateStream(damaged, "OWMission"), ZEFile::kReadError);
        EXPECT_EXIT(Toolbox::ValidateStream(other, "OWCampaign"), testing::ExitedWithCode(1), "OWCampaign");
    }
    // The failed checks have moved the stream to its end. Back at the start, the report is caused
    // by a wrong signature and not by a missing one.
    damaged.Skip(0, ZEseekOrigin::Start);
    EXPECT_EXIT(Toolbox::ValidateStream(damaged, "OWCampaign"), testing::ExitedWithCode(1), "OWCampaign");
}

TEST_F(Streams, TextsAreStoredWithA16BitLength)
{
    std::string longText(70000, 'a');
    // Only the low 16 bits of the length are stored: 70000 - 65536 = 4464. The last character that
    // gets through is therefore number 4463, and the z there marks the exact cut.
    longText[4463] = 'z';
    std::wstring wide = L"W\x263A";
    {
        ZEFile out(mFolder / "texts", ZEfileMode::Write);
        EXPECT_TRUE(Toolbox::SerializeString(out, longText));
        EXPECT_TRUE(Toolbox::SerializeWideString(out, wide));
    }
    // Each text has a length of two bytes; the wide one counts units of two bytes, so two
    // characters take four.
    EXPECT_EQ(mFolder.Read("texts").size(), 2u + 4464u + 2u + 4u);

    ZEFile in(mFolder / "texts", ZEfileMode::Read);
    std::string readText;
    std::wstring readWide;
    EXPECT_TRUE(Toolbox::SerializeString(in, readText));
    EXPECT_TRUE(Toolbox::SerializeWideString(in, readWide));
    EXPECT_EQ(readText, std::string(4463, 'a') + "z");
    EXPECT_EQ(readWide, wide);

    // A stored zero ends the text; a cut file leaves the text as it was.
    mFolder.Write("zero", std::string("\x04\x00"
                                      "ab\0c"
                                      "\x03\x00"
                                      "a\0",
                                      10));
    ZEFile zero(mFolder / "zero", ZEfileMode::Read);
    std::string text = "old";
    std::wstring wideText = L"old";
    // The stored length is 4, and all four bytes are consumed although the text ends at the zero
    // after "ab"; otherwise the next length would be read from the wrong place.
    EXPECT_TRUE(Toolbox::SerializeString(zero, text));
    EXPECT_EQ(text, "ab");
    // Three units need six bytes, but only two are left.
    EXPECT_FALSE(Toolbox::SerializeWideString(zero, wideText));
    EXPECT_EQ(wideText, L"old");
}

TEST_F(Streams, AFailedWriteOfWideUnitsIsReported)
{
    // /dev/full takes the count into the buffer, then refuses the units once the buffer is written out.
    ZEFile full(std::string("/dev/full"), ZEfileMode::Write);
    ASSERT_TRUE(full.IsOpen());
    // 20000 still fits the 16-bit length, so the text is not cut and the failure can only come
    // from writing.
    std::wstring text(20000, L'x');
    EXPECT_FALSE(Toolbox::SerializeWideString(full, text));
    std::string narrow(20000, 'x');
    EXPECT_FALSE(Toolbox::SerializeString(full, narrow));
}

namespace {

// The underlying type sets the stored width: two bytes here, one for Mark.
enum class State : std::uint16_t
{
    Idle = 0,
    Alert = 7,
};

enum class Mark : std::uint8_t
{
    Seen = 0x01,
    Heard = 0x04,
};

struct Example
{
    ZEFlags<Mark> mMarks;
    State mState = State::Idle;
    std::uint16_t muwCountdown = 0;
    bool mbRevealed = false;
    std::string mstrName;

    // The order of the calls is the layout of the file, in both directions. Moving a field or
    // putting one in between would make existing data load into the wrong members; a field that
    // came later stands behind Since, which leaves it out for lower versions.
    bool Serialize(ZEFile& file)
    {
        return ZERecord(file, "OWExample")
            .Field(mState)
            .Field(muwCountdown)
            .Field(mMarks)
            .Reserved(4)
            .Field(mstrName)
            .Since(12)
            .Field(mbRevealed)
            .Succeeded();
    }
};

}   // namespace

TEST_F(Streams, ARecordServesBothDirections)
{
    Example saved{{Mark::Seen, Mark::Heard}, State::Alert, 300, true, "Hal"};
    {
        ZEFile out(mFolder / "record", ZEfileMode::Write);
        // The record does not store the version, so it has to be set on the file before Serialize,
        // for writing as well as for reading.
        out.SetVersion(12);
        EXPECT_TRUE(saved.Serialize(out));
    }
    // Signature, state, countdown, marks, reserved bytes, length and letters of the name, flag: 31
    // bytes.
    EXPECT_EQ(mFolder.Read("record").size(), 16u + 2 + 2 + 1 + 4 + 2 + 3 + 1);

    ZEFile in(mFolder / "record", ZEfileMode::Read);
    in.SetVersion(12);
    Example loaded;
    EXPECT_TRUE(loaded.Serialize(in));
    EXPECT_EQ(loaded.mState, State::Alert);
    EXPECT_EQ(loaded.muwCountdown, 300);
    EXPECT_EQ(loaded.mMarks, (ZEFlags<Mark>{Mark::Seen, Mark::Heard}));
    EXPECT_EQ(loaded.mstrName, "Hal");
    EXPECT_TRUE(loaded.mbRevealed);

    // Data of an older version has no flag: it is neither read nor changed.
    ZEFile old(mFolder / "record", ZEfileMode::Read);
    old.SetVersion(11);
    Example fromOld;
    EXPECT_TRUE(fromOld.Serialize(old));
    EXPECT_FALSE(fromOld.mbRevealed);
    // The flag is the last byte and stays unread, so the position is 30 of 31.
    EXPECT_EQ(old.GetPosition(), old.GetSize() - 1);
}

TEST_F(Streams, TheFirstFailureEndsARecord)
{
    Example saved{{}, State::Alert, 300, true, "Hal"};
    {
        ZEFile out(mFolder / "record", ZEfileMode::Write);
        EXPECT_TRUE(saved.Serialize(out));
    }
    // Cut inside the reserved bytes: the fields after them stay as they were.
    const std::string bytes = mFolder.Read("record");
    mFolder.Write("cut", bytes.substr(0, 16 + 2 + 2 + 1 + 2));
    ZEFile in(mFolder / "cut", ZEfileMode::Read);
    Example loaded;
    loaded.mstrName = "kept";
    EXPECT_FALSE(loaded.Serialize(in));
    // What came before the cut has been loaded, so a failed Serialize leaves the object partly
    // filled.
    EXPECT_EQ(loaded.muwCountdown, 300);
    EXPECT_EQ(loaded.mstrName, "kept");
}

TEST_F(Streams, ACountReadBackMustFitInWhatIsLeft)
{
    mFolder.Write("ten", std::string(10, 'x'));
    ZEFile in(mFolder / "ten", ZEfileMode::Read);
    std::uint16_t first = 0;
    ASSERT_EQ(in.Serialize(first), ZEFile::kNoError);   // eight bytes are left
    const struct
    {
        const char* what;
        std::uint32_t count;
        // The product needs 64 bits: 0x40000001 * 4 is 0x100000004, which cut to 32 bits would be
        // 4 and seem to fit into the eight bytes left.
        std::int64_t bytesEach;
        bool holds;
    } cases[] = {
        {"nothing", 0, 4, true},
        {"exactly what is left", 2, 4, true},
        {"one entry too many", 3, 4, false},
        {"a count whose bytes pass 32 bits", 0xFFFFFFFFu, 4, false},
        {"a count that wraps a 32-bit product to a small number", 0x40000001u, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZEFileHolds(in, c.count, c.bytesEach), c.holds) << c.what;

    ZEFile out(mFolder / "written", ZEfileMode::Write);
    EXPECT_TRUE(ZEFileHolds(out, 0xFFFFFFFFu, 4)) << "a file being written holds anything";
}

TEST_F(Streams, AReplacementTakesEffectOnlyOnCommit)
{
    mFolder.Write("Profiles", "old");
    {
        // Goes out of scope without Commit, which must leave the old file as it was and remove the
        // new one beside it.
        ZEFileReplacement dropped(mFolder / "Profiles");
        ASSERT_TRUE(dropped.IsOpen());
        char c = 'x';
        dropped.GetFile().Serialize(&c, 1);
    }
    EXPECT_EQ(mFolder.Read("Profiles"), "old");
    EXPECT_FALSE(ZEFile::Exists(mFolder / "Profiles.new"));

    ZEFileReplacement replacement(mFolder / "Profiles");
    char text[] = "new";
    replacement.GetFile().Serialize(text, 3);
    EXPECT_EQ(mFolder.Read("Profiles"), "old");
    EXPECT_TRUE(replacement.Commit());
    EXPECT_EQ(mFolder.Read("Profiles"), "new");
    EXPECT_FALSE(ZEFile::Exists(mFolder / "Profiles.new"));

    ZEFileReplacement nowhere(mFolder / "missing/Profiles");
    EXPECT_FALSE(nowhere.IsOpen());
    // Committing without an open file just returns false.
    EXPECT_FALSE(nowhere.Commit());
}

// A disk that fills up in the middle of a save and has room again before its end: the bytes lost in
// between would leave later ones in the wrong place, so the new contents are never committed.
TEST_F(Streams, AReplacementThatLostAWriteIsNotCommitted)
{
    mFolder.Write("Profiles", "old");
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error instead, so this has to come before the limit is lowered.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit size = {};
    getrlimit(RLIMIT_FSIZE, &size);
    // Only the soft limit is lowered; the hard one stays, or the old value could not be set again
    // without privileges.
    const rlimit full = {4096, size.rlim_max};
    {
        ZEFileReplacement replacement(mFolder / "Profiles");
        // Twice the limit, so the block cannot be written completely.
        std::vector<char> block(8192, 'x');
        setrlimit(RLIMIT_FSIZE, &full);
        const int lost = replacement.GetFile().Serialize(block.data(), static_cast<int>(block.size()));
        setrlimit(RLIMIT_FSIZE, &size);
        EXPECT_EQ(lost, ZEFile::kWriteError);
        char text[] = "end";
        EXPECT_EQ(replacement.GetFile().Serialize(text, 3), ZEFile::kNoError);
        // The last write succeeded, so Commit has to remember the earlier failure.
        EXPECT_FALSE(replacement.Commit());
    }
    // Signal handling belongs to the whole process, so later tests would inherit the change.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(mFolder.Read("Profiles"), "old");
    EXPECT_FALSE(ZEFile::Exists(mFolder / "Profiles.new"));
}
