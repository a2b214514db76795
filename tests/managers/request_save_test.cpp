// Leaving the request editor: the save of both files with the ":MergeRIX"
// line of the CD-ROM index, the compile runs with each file name as one
// argument, and a save that fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include "platform/file_replace.h"
#include "request_scenario.h"
#include "support/failing_save.h"
#include "support/argument_recorder.h"

namespace tvr {
namespace {

using testing::Argv;
using testing::CrLf;
using testing::IntoType;
using testing::kRequestHeader;
using testing::kRequestTrailer;
using testing::RecordedRuns;
using testing::RequestScenario;
using testing::Text;

// The input has no header block, no trash entry and one merged index whose name holds ';' and '<',
// characters a shell would act on. The saved form below also moves the path up under ":Unknown",
// ahead of the merge lines.
const std::string kMain = CrLf({
    ":Unknown",
    ":MergeRIX",
    ":MergeRIX C:\\X;rm<Y.RIX",
    "C:\\PUB\\",
});

// What the save writes for kMain with the trash entry CORE added.
const std::string kMainSaved =
    kRequestHeader +
    CrLf({"#CORE", ";", ":Unknown", ";", "C:\\PUB\\", ":MergeRIX", ":MergeRIX C:\\X;rm<Y.RIX", ";",
          ":BeginIDX", ";", ":MergeRIX C:\\REQCDROM.RIX", ";", ":EndIDX", ";"}) +
    kRequestTrailer;

// CORE goes into the other file only, so here just the layout changes: the bare path gets a
// ":Unknown" line above it and the trailer below, but no header block.
const std::string kCdRomSaved = CrLf({";", ":Unknown", ";", "D:\\CD\\"}) + kRequestTrailer;

// Adds the trash entry CORE and leaves the editor: the Save/Compile question follows.
const std::string kAddTrash = IntoType(1) + "<Ins>core<Enter><Esc><Esc><Esc>";

class RequestSaveTest : public RequestScenario {
 protected:
  // The CD-ROM file starts as a lone path with no type line and no trailer, so any rewrite by a
  // save shows. The recorder takes the place of the index compiler and notes the arguments of each
  // run in compile.log.
  void SetUp() override {
    h_.WriteFile("REQUEST.CFG", kMain);
    h_.WriteFile("REQCDROM.CFG", "D:\\CD\\\r\n");
    testing::WriteRecorder(h_.Path("TVRREQIX.EXE"), h_.Path("compile.log"));
  }
  // A log that was never created reads as an empty one, so "no runs" holds when the compiler was
  // not started at all.
  std::vector<Argv> Runs() const { return RecordedRuns(h_.ReadFile("compile.log").value_or("")); }
};

TEST_F(RequestSaveTest, SaveWritesBothFilesAndRunsNothing) {
  RunEditor(kAddTrash + "Y");
  EXPECT_EQ(Request(), kMainSaved);
  EXPECT_EQ(CdRom(), kCdRomSaved);
  EXPECT_TRUE(Runs().empty());
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(RequestSaveTest, CompileAsksForEachMergedIndexAndRunsEachFileAsOneArgument) {
  // One key answers each question: Y accepts the merged index, x is ignored and leaves the second
  // question standing, N then declines the CD-ROM index. That is why Runs() below lacks
  // C:\REQCDROM.CFG.
  RunEditor(kAddTrash + "C<snap>Y<snap>x<snap>N");
  EXPECT_EQ(Request(), kMainSaved);
  EXPECT_EQ(CdRom(), kCdRomSaved);
  const CellGrid& ask = Snap(0);
  EXPECT_EQ(testing::TitleOf(ask, 71, 7, "CD-Compile"), "CD-Compile");
  EXPECT_EQ(Text(ask, 10, 8, 39), "Press Y to compile the following File :");
  // The question names the source of the index, not the index: C:\X;rm<Y.RIX from the ":MergeRIX"
  // line is shown, and later compiled, as C:\X;rm<Y.CFG.
  EXPECT_EQ(Text(ask, 10, 9, 13), "C:\\X;rm<Y.CFG");
  EXPECT_EQ(ask.at(10, 9).attr, 0x71);
  EXPECT_EQ(Text(ask, 10, 10, 27), "Press N to leave this alone");
  EXPECT_EQ(Text(Snap(1), 10, 9, 15), "C:\\REQCDROM.CFG");
  EXPECT_EQ(Text(Snap(2), 10, 9, 15), "C:\\REQCDROM.CFG") << "x is no answer";
  // The merged index the user agreed to, then RequestCfg without asking.
  EXPECT_EQ(Runs(), (std::vector<Argv>{{"C:\\X;rm<Y.CFG"}, {"C:\\REQUEST.CFG"}}));
  EXPECT_FALSE(h_.Exists("Y.CFG")) << "no redirection happened";
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(RequestSaveTest, DiscardLeavesBothFilesAsTheyWere) {
  RunEditor(kAddTrash + "n");
  EXPECT_EQ(Request(), kMain);
  // The short form without the trailer proves that the file was not rewritten.
  EXPECT_EQ(CdRom(), "D:\\CD\\\r\n");
  EXPECT_TRUE(Runs().empty());
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(RequestSaveTest, AFailedSaveKeepsTheUserInTheEditor) {
  {
    // Renames fail from here until the hook calls Restore in the middle of the key sequence, so
    // the same run sees one failed and one successful save.
    const testing::FailingSave failing(testing::FailingSave::Step::kRename, EACCES);
    h_.SetHook(testing::FailingSave::Restore);
    // C fails to save, x closes the message, the hook lets renames work again, Esc brings the
    // question back and Y saves without compiling.
    RunEditor(kAddTrash + "C<snap>x<hook><snap><Esc><snap>Y");
  }
  EXPECT_EQ(Text(Snap(0), 5, 10, 20), "Unable to save File.");
  EXPECT_EQ(Text(Snap(0), 5, 11, 26), "Filename : C:\\REQCDROM.CFG");
  EXPECT_EQ(Text(Snap(1), 13, 0, 15), "\xB5RequestConfig\xC6") << "back at the file choice";
  EXPECT_EQ(testing::TitleOf(Snap(2), 40, 7, "Save/Compile"), "Save/Compile");
  EXPECT_TRUE(Runs().empty()) << "nothing is compiled after a failed save";
  // The second save still writes CORE, so the edit outlived the failed one.
  EXPECT_EQ(Request(), kMainSaved);
  EXPECT_EQ(CdRom(), kCdRomSaved);
}

TEST_F(RequestSaveTest, AScratchFileCutShortStopsTheSave) {
  // The hook empties the editor's scratch file after CORE was entered but before Y asks for the
  // save, so the save meets a table of zero length.
  h_.SetHook([this] { ::truncate(h_.Path("TVRSET.RQ~").c_str(), 0); });
  // After the message is closed with x, Esc asks again and N leaves without saving; the scratch
  // files must be gone even then.
  RunEditor(kAddTrash + "<hook>Y<snap>x<snap><Esc>N");
  EXPECT_TRUE(testing::Shows(Snap(0), 5, 10, "Unable to read File."));
  EXPECT_TRUE(testing::Shows(Snap(0), 5, 11, "Filename : C:\\TVRSET.RQ~"));
  EXPECT_TRUE(testing::Shows(Snap(1), 13, 0, "\xB5RequestConfig\xC6")) << "back at the file choice";
  EXPECT_EQ(Request(), kMain);
  EXPECT_EQ(CdRom(), "D:\\CD\\\r\n") << "nothing is written from a table that cannot be read";
  EXPECT_FALSE(ScratchLeft());
}

}  // namespace
}  // namespace tvr
