#include "support/testsupport.h"

#include "edit/commandlist/commandclipboard.h"
#include "edit/commandlist/commandlist.h"
#include "edit/commandlist/layercommandtools.h"
#include "edit/undo/editorstate.h"
#include "model/commanddesc.h"
#include "model/errorlog.h"
#include "model/scene.h"
#include "model/scripteddialogs.h"
#include "model/velkonerror.h"

#include "support/layers.h"
#include <gtest/gtest.h>

#include <functional>

namespace velkon {
namespace {

// One layer "Ball" at (80, 90), 100 x 50, with its first Base track shown.
class CommandListTest : public ::testing::Test {
protected:
    TScene scene;
    TEditorState state{scene};
    TErrorLog log;
    TScriptedDialogs dialogs;
    TImagesItem* ball = nullptr;

    void SetUp() override {
        state.Log = &log;
        ball = AddLayer(QStringLiteral("Ball"), 80, 90, 100, 50);
        scene.Saved = true;
    }

    TImagesItem* AddLayer(const QString& name, double left, double top, double w, double h) {
        return &test::AddBareLayer(scene, name, left, top, w, h);
    }

    TCommands& Track(TImagesItem* l = nullptr) { return *(l ? l : ball)->ActiveTracks[0]; }
    TListTarget Target(TImagesItem* l = nullptr) { return {state, dialogs, l ? *l : *ball, Track(l)}; }

    void Add(int command, const QString& p1 = {}, const QString& p2 = {}, const QString& p3 = {},
             TImagesItem* l = nullptr) {
        Track(l).Add(std::make_unique<TCommandItem>(command, p1, p2, p3));
    }

    // "Name(p1;p2;p3)" of every command of a track.
    QStringList Dump(TImagesItem* l = nullptr) {
        QStringList out;
        const TCommands& t = Track(l);
        for (int i = 0; i < t.Count(); ++i)
            out << QStringLiteral("%1(%2;%3;%4)")
                       .arg(t.Name(i), t.Item(i)->sParam1(), t.Item(i)->sParam2(), t.Item(i)->sParam3());
        return out;
    }
    QStringList Captions(TImagesItem* l = nullptr) {
        QStringList out;
        for (const TCommandRow& r : CommandRows(Track(l)))
            out << r.Caption;
        return out;
    }
    int Steps() const { return state.Undo.Top(); }
};

const QString S(const char* s) {
    return QString::fromUtf8(s);
}

TEST_F(CommandListTest, TabCaptionsShowTheTrackDurationOnlyWhenTheTrackHoldsCommands) {
    EXPECT_EQ(TrackCaption(1, Track()), S("1."));
    EXPECT_EQ(TrackCaption(3, Track()), S("3."));
    Add(cmdMoveTo, S("1"), S("2"), S("1,5"));
    Add(cmdWait, S("1"));
    EXPECT_EQ(TrackCaption(1, Track()), S("1. [+] sec:2,5"));
    EXPECT_EQ(TrackCaption(2, Track()), S("2. [+] sec:2,5"));
}

TEST_F(CommandListTest, RowsNumberLoopsAndMarkTheRowsTheyJumpOver) {
    for (int i = 0; i < 5; ++i)
        Add(cmdRotate, S("90"), S("1"));
    Add(cmdLoop, S("3"), S("2")); // row 6, step 2: rows 4 and 5
    Add(cmdLoop, S("1"), S("4")); // row 7, step 4: rows 3 to 6
    Add(cmdLoop, S("1"), S("0")); // row 8 marks nothing
    Add(cmdLoop, S("1"), S("x")); // row 9: unreadable step marks nothing
    for (int i = 0; i < 2; ++i)
        Add(cmdWait, S("1"));
    Add(cmdLoop, S("1"), S("99")); // row 12 covers everything above it
    EXPECT_EQ(Captions(),
              (QStringList{S("|01. Rotate"), S("|02. Rotate"), S("||03. Rotate"), S("|||04. Rotate"),
                           S("|||05. Rotate"), S("||-06. Loop"), S("|-07. Loop"), S("|-08. Loop"),
                           S("|-09. Loop"), S("|10. Wait"), S("|11. Wait"), S("12. Loop")}));
    EXPECT_EQ(CommandRows(Track())[5].Parameters, S("count=3, step=2"));
}

TEST_F(CommandListTest, RowNumbers) {
    EXPECT_EQ(RowNumber(0, false), S("01"));
    EXPECT_EQ(RowNumber(8, false), S("09"));
    EXPECT_EQ(RowNumber(9, true), S("10"));
    EXPECT_EQ(RowNumber(5, true), S("-06"));
    EXPECT_EQ(RowNumber(122, false), S("12")); // positions from 100 on show their first two digits
}

TEST_F(CommandListTest, PasteOfThreeRowsGoesInFrontOfTheSelectedRowOrAtTheEnd) {
    TImagesItem* other = AddLayer(S("Other"), 0, 0, 10, 10);
    Add(cmdWait, S("1"), {}, {}, other);
    Add(cmdWait, S("2"), {}, {}, other);
    Add(cmdShow, S("a"), {}, {}, other);
    const QString text = CopyCommands(Target(other), {0, 1, 2});

    Add(cmdHide, S("x"));
    Add(cmdHide, S("y"));
    EXPECT_EQ(PasteCommands(Target(), text, {1}, true), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Dump(),
              (QStringList{S("Hide(x;;)"), S("Wait(1;;)"), S("Wait(2;;)"), S("Show(a;;)"), S("Hide(y;;)")}));
    EXPECT_FALSE(scene.Saved);
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindCommandPaste);

    for (const std::vector<int>& sel : {std::vector<int>{}, std::vector<int>{0, 1}}) {
        Track().Clear();
        Add(cmdHide, S("x"));
        Add(cmdHide, S("y"));
        PasteCommands(Target(), text, sel, true);
        EXPECT_EQ(Dump(), (QStringList{S("Hide(x;;)"), S("Hide(y;;)"), S("Wait(1;;)"), S("Wait(2;;)"),
                                       S("Show(a;;)")}));
    }
}

TEST_F(CommandListTest, PastedMoveToFollowsTheLayerOnlyWithTheOption) {
    TImagesItem* from = AddLayer(S("From"), 50, 50, 100, 100);
    TImagesItem* to = AddLayer(S("To"), 80, 60, 100, 100);
    Add(cmdMoveTo, S("100"), S("100"), S("1"), from);
    const QString text = CopyCommands(Target(from), {0});
    PasteCommands(Target(to), text, {}, true);
    PasteCommands(Target(to), text, {}, false);
    EXPECT_EQ(Dump(to), (QStringList{S("MoveTo(130;110;1)"), S("MoveTo(100;100;1)")}));
}

TEST_F(CommandListTest, PastedKeyframeScalesToTheLayer) {
    TImagesItem* from = AddLayer(S("From"), 0, 0, 100, 80);
    TImagesItem* to = AddLayer(S("To"), 0, 0, 50, 80);
    Add(cmdKeyFrame, S("x=10y=20w=100h=80a=0f=255"), S("1"), {}, from);
    PasteCommands(Target(to), CopyCommands(Target(from), {0}), {}, true);
    EXPECT_EQ(Dump(to), QStringList{S("KeyFrame(x=10y=20w=50h=80a=0f=255;1;)")});
}

TEST_F(CommandListTest, PasteOfNothingUsableChangesNothingAndRecordsNoStep) {
    Add(cmdWait, S("1"));
    const int steps = Steps();
    EXPECT_TRUE(PasteCommands(Target(), S("VKP Clipboard\r\n0\r\nx=0y=0w=0h=0a=0f=0\r\n"), {}, true).empty());
    EXPECT_TRUE(PasteCommands(Target(), S("some text"), {}, true).empty());
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_TRUE(PasteCommands(Target(), std::nullopt, {}, true).empty());
    EXPECT_EQ(dialogs.Messages, QStringList{S("Nem megfeleő vágólap formátum!")});
    // Broken: an unreadable x of a MoveTo to adapt.
    EXPECT_THROW(PasteCommands(Target(),
                               S("VKP Clipboard\r\n1\r\nx=0y=0w=1h=1a=0f=255\r\n1\r\nq\r\n1\r\n1\r\n"), {},
                               true),
                 EVelkonError);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Dump(), QStringList{S("Wait(1;;)")});
    EXPECT_TRUE(scene.Saved);
}

TEST_F(CommandListTest, AddAndEditGoThroughTheDialogAndRefuseLineBreaks) {
    Add(cmdWait, S("1"));
    Add(cmdWait, S("2"));
    std::optional<TCommandFields> answer = TCommandFields{S("MoveTo"), S("10"), S("20"), S("1")};
    const TCommandItem* asked = reinterpret_cast<const TCommandItem*>(1);
    auto ask = [&](TImagesItem&, const TCommandItem* existing) {
        asked = existing;
        return answer;
    };
    EXPECT_EQ(AddCommand(Target(), {0}, ask), 1);
    EXPECT_EQ(asked, nullptr);
    EXPECT_EQ(AddCommand(Target(), {}, ask), 3);
    EXPECT_EQ(Dump(),
              (QStringList{S("Wait(1;;)"), S("MoveTo(10;20;1)"), S("Wait(2;;)"), S("MoveTo(10;20;1)")}));
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindCommandAdd);
    EXPECT_FALSE(scene.Saved);

    // MoveTo to Wait keeps the slots Wait does not use.
    answer = TCommandFields{S("Wait"), S("3"), S(""), S("")};
    EXPECT_TRUE(EditCommand(Target(), {1}, ask));
    EXPECT_EQ(asked, Track().Item(1));
    EXPECT_EQ(Dump()[1], S("Wait(3;20;1)"));
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindCommandEdit);
    EXPECT_FALSE(EditCommand(Target(), {1, 2}, ask)); // only one selected row is edited

    answer = TCommandFields{S("PlaySfx"), S("bo\nom"), {}, {}};
    EXPECT_EQ(AddCommand(Target(), {}, ask), -1);
    EXPECT_FALSE(EditCommand(Target(), {0}, ask));
    EXPECT_EQ(Track().Count(), 4);
    EXPECT_EQ(Dump()[0], S("Wait(1;;)"));
    EXPECT_EQ(dialogs.Messages, (QStringList{LineBreakRefused, LineBreakRefused}));

    answer = std::nullopt;
    EXPECT_EQ(AddCommand(Target(), {}, ask), -1);
    EXPECT_EQ(Track().Count(), 4);
}

TEST_F(CommandListTest, CopiedLineBreaksAreLeftOutWithAMessage) {
    Add(cmdPlaySfx, S("a\rb"));
    const QString text = CopyCommands(Target(), {0});
    EXPECT_EQ(dialogs.Messages, QStringList{LineBreakStripped});
    EXPECT_TRUE(text.endsWith(S("\r\n15\r\nab\r\n\r\n\r\n")));
    EXPECT_TRUE(CopyCommands(Target(), {}).isEmpty());
}

TEST_F(CommandListTest, DeleteCountsTheRowsAlreadyDeleted) {
    for (int i = 1; i <= 5; ++i)
        Add(cmdWait, QString::number(i));
    DeleteCommands(Target(), {3, 1});
    EXPECT_EQ(Dump(), (QStringList{S("Wait(1;;)"), S("Wait(3;;)"), S("Wait(5;;)")}));
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindCommandDelete);
    EXPECT_FALSE(scene.Saved);
}

TEST_F(CommandListTest, KeyframeDeleteRemovesTheSamePositionFromEveryMemberLayer) {
    TImagesItem* b = AddLayer(S("B"), 0, 0, 1, 1);
    TImagesItem* c = AddLayer(S("C"), 0, 0, 1, 1);
    for (TImagesItem* l : {ball, b, c})
        for (int i = 1; i <= 3; ++i)
            Add(cmdKeyFrame, S("x=%1y=0w=1h=1a=0f=255").arg(i), S("1"), {}, l);
    ball->KeyframeEditing = b->KeyframeEditing = true; // C is not in the edit
    state.KeyframeMode = true;
    DeleteCommands(Target(), {1});
    EXPECT_EQ(Track(ball).Count(), 2);
    EXPECT_EQ(Track(b).Count(), 2);
    EXPECT_EQ(Track(b).Item(1)->sParam1(), S("x=3y=0w=1h=1a=0f=255"));
    EXPECT_EQ(Track(c).Count(), 3);
}

TEST_F(CommandListTest, MoveUpAndDownStopAtTheEnds) {
    for (int i = 1; i <= 4; ++i)
        Add(cmdWait, QString::number(i));
    const int steps = Steps();
    EXPECT_FALSE(MoveCommandsUp(Target(), {0, 2}));
    EXPECT_FALSE(MoveCommandsDown(Target(), {1, 3}));
    EXPECT_FALSE(MoveCommandsUp(Target(), {}));
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(scene.Saved);

    EXPECT_EQ(MoveCommandsUp(Target(), {1, 2}), (std::vector<int>{0, 1}));
    EXPECT_EQ(Dump(), (QStringList{S("Wait(2;;)"), S("Wait(3;;)"), S("Wait(1;;)"), S("Wait(4;;)")}));
    EXPECT_EQ(MoveCommandsDown(Target(), {0, 2}), (std::vector<int>{1, 3}));
    EXPECT_EQ(Dump(), (QStringList{S("Wait(3;;)"), S("Wait(2;;)"), S("Wait(4;;)"), S("Wait(1;;)")}));
    EXPECT_EQ(Steps(), steps + 1); // moves share one step
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindCommandMove);
}

TEST_F(CommandListTest, DropMovesTheFirstSelectedCommandOnly) {
    for (int i = 1; i <= 4; ++i)
        Add(cmdWait, QString::number(i));
    EXPECT_TRUE(DropCommand(Target(), {0, 1}, 2));
    EXPECT_EQ(Dump(), (QStringList{S("Wait(2;;)"), S("Wait(3;;)"), S("Wait(1;;)"), S("Wait(4;;)")}));
    EXPECT_FALSE(DropCommand(Target(), {}, 2));
    EXPECT_FALSE(DropCommand(Target(), {1}, 9));
}

TEST_F(CommandListTest, AltRAppendsARestartAtTheEndAndMarksModified) {
    Add(cmdWait, S("1"));
    Add(cmdWait, S("2"));
    AppendRestart(Target());
    EXPECT_EQ(Dump().last(), S("ReStart(0;;)"));
    EXPECT_FALSE(scene.Saved);
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindCommandAdd);
}

TEST_F(CommandListTest, ExecuteButtonsSetThePlayAnimBits) {
    EXPECT_EQ(PlayAnimBits(true, true), 1);
    EXPECT_EQ(PlayAnimBits(false, true), 0);
    EXPECT_EQ(PlayAnimBits(true, false), 3);
    EXPECT_EQ(PlayAnimBits(false, false), 2);
    EXPECT_TRUE(SetPlayAnim(state, *ball, false, false));
    EXPECT_EQ(ball->PlayAnim, 2);
    EXPECT_FALSE(scene.Saved);
}

// The play switches and the copy of layer commands change the project with no
// undo step: the project stays unsaved whatever is undone, because no step
// brings back the state the file holds.
TEST_F(CommandListTest, ChangesWithoutAStepKeepTheProjectUnsavedThroughUndo) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"play switches", [&] { SetPlayAnim(state, *ball, ball->PlayAnim != 2, false); }},
        {"copy of layer commands",
         [&] {
             ball->Selected = true;
             ball->Touch1.Track[0].Add(std::make_unique<TCommandItem>(cmdWait, S("1")));
             CopyLayerCommands(state, dialogs, 0, false, TImagesItem::animTouch1, TImagesItem::animTouch2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.Undo.Clear();
        scene.Saved = true;
        state.Undo.Record(-TUndoBuffer::kindProperty); // an edit the ring holds
        ball->Alpha = 100;
        ASSERT_FALSE(scene.Saved) << "a step clears the flag";
        state.Undo.Undo();
        ASSERT_TRUE(scene.Saved) << "undo back to the file";
        c.change();
        EXPECT_FALSE(scene.Saved);
        state.Undo.Redo();
        state.Undo.Undo();
        EXPECT_FALSE(scene.Saved) << "no step holds the change";
    }
}

TEST_F(CommandListTest, MoveToBecomesRelativeFromTheLayerOnward) {
    Add(cmdMoveTo, S("100"), S("100"), S("1"));
    Add(cmdWait, S("1"));
    Add(cmdMoveTo, S("150"), S("120"), S("2"));
    ConvertMoveToRelative(Target(), {0, 1, 2});
    EXPECT_EQ(Dump(),
              (QStringList{S("RelativeMoveTo(20;10;1)"), S("Wait(1;;)"), S("RelativeMoveTo(50;20;2)")}));
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindCommandConvert);
}

TEST_F(CommandListTest, ABatchToolStopsAtAnUnreadableNumberAndOneUndoRestoresAll) {
    Add(cmdMoveTo, S("100"), S("100"), S("1"));
    Add(cmdMoveTo, S("abc"), S("120"), S("2"));
    Add(cmdMoveTo, S("150"), S("120"), S("2"));
    try {
        ConvertMoveToRelative(Target(), {0, 1, 2});
        FAIL() << "no error";
    } catch (const EVelkonError& e) {
        EXPECT_TRUE(e.Message().contains(S("2. sor (MoveTo)"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(S("abc")));
    }
    EXPECT_EQ(Dump(),
              (QStringList{S("RelativeMoveTo(20;10;1)"), S("MoveTo(abc;120;2)"), S("MoveTo(150;120;2)")}));
    EXPECT_FALSE(scene.Saved);
    state.Undo.Undo();
    EXPECT_EQ(Dump(), (QStringList{S("MoveTo(100;100;1)"), S("MoveTo(abc;120;2)"), S("MoveTo(150;120;2)")}));
}

TEST_F(CommandListTest, DurationChangeWritesTheAutoDurationIntoEachKindsSlot) {
    state.Options.AutoDuration = S("0,5");
    Add(cmdMoveTo, S("1"), S("1"), S("1"));
    Add(cmdRotate, S("90"), S("1"));
    Add(cmdWait, S("1"));
    Add(cmdKeyFrame, S("x=1y=1w=1h=1a=0"), S("1"));
    Add(cmdShow, S("a"));
    ChangeDuration(Target(), {0, 1, 2, 3, 4});
    EXPECT_EQ(Dump(), (QStringList{S("MoveTo(1;1;0,5)"), S("Rotate(90;0,5;)"), S("Wait(0,5;;)"),
                                   S("KeyFrame(x=1y=1w=1h=1a=0;1;)"), S("Show(a;;)")}));
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindDurationConvert);
    ball->KeyframeEditing = true;
    state.KeyframeMode = true;
    ChangeDuration(Target(), {3});
    EXPECT_EQ(Dump()[3], S("KeyFrame(x=1y=1w=1h=1a=0;0,5;)"));
}

TEST_F(CommandListTest, DurationChangeRefusesALineBreakInTheAutoDuration) {
    state.Options.AutoDuration = S("1\r\n2");
    Add(cmdWait, S("1"));
    const int steps = Steps();
    ChangeDuration(Target(), {0});
    EXPECT_EQ(Dump(), QStringList{S("Wait(1;;)")});
    EXPECT_EQ(dialogs.Messages, QStringList{LineBreakRefused});
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(scene.Saved);
}

TEST_F(CommandListTest, DurationFromSpeed) {
    Add(cmdMoveTo, S("80"), S("240"), S("9")); // 150 px below the layer at (80, 90)
    Add(cmdRelativeMoveTo, S("30"), S("40"), S("9"));
    Add(cmdKeyFrame, S("x=80y=340w=1h=1a=0"), S("9")); // 100 px from the MoveTo's end
    dialogs.TextAnswers.push_back(S("100"));
    EXPECT_TRUE(DurationFromSpeed(Target(), {0, 1, 2}));
    EXPECT_EQ(dialogs.Asked.first(), S("input:Duration változtatás|Sebesség:|"));
    EXPECT_EQ(Dump(), (QStringList{S("MoveTo(80;240;1,5)"), S("RelativeMoveTo(30;40;0,5)"),
                                   S("KeyFrame(x=80y=340w=1h=1a=0;1;)")}));
}

TEST_F(CommandListTest, DurationFromSpeedRefusesSpeedsThatGiveNoDuration) {
    Add(cmdMoveTo, S("80"), S("240"), S("9"));
    const int steps = Steps();
    for (const char* speed : {"0", "abc", "-5", ""}) {
        SCOPED_TRACE(speed);
        dialogs.Messages.clear();
        dialogs.TextAnswers.push_back(S(speed));
        EXPECT_FALSE(DurationFromSpeed(Target(), {0}));
        EXPECT_EQ(dialogs.Messages.size(), 1);
        EXPECT_TRUE(dialogs.Messages.value(0).startsWith(S("Hibás sebesség")));
    }
    dialogs.TextAnswers.push_back(std::nullopt); // cancelled
    EXPECT_FALSE(DurationFromSpeed(Target(), {0}));
    EXPECT_EQ(Dump(), QStringList{S("MoveTo(80;240;9)")});
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(scene.Saved);
}

TEST_F(CommandListTest, DurationSumReadsAccelerateRandomAndEase) {
    Add(cmdAccelerate, S("10"));
    Add(cmdMoveTo, S("1"), S("1"), S("2"));
    Add(cmdAccelerate, S("0"));
    Add(cmdWait, S("Random(1;3)"));
    Add(cmdRotate, S("90"), S("Ease(d=1,5e=1009j=1)"));
    EXPECT_EQ(DurationSum(dialogs, Track(), {0, 1}), 1.0);
    EXPECT_EQ(dialogs.Messages.last(), S("Összesen:1"));
    EXPECT_EQ(DurationSum(dialogs, Track(), {3}), 3.0);
    EXPECT_EQ(DurationSum(dialogs, Track(), {4}), 1.5);
    EXPECT_EQ(dialogs.Messages.last(), S("Összesen:1,5"));
    // Without the Accelerate selected the MoveTo counts in full.
    EXPECT_EQ(DurationSum(dialogs, Track(), {1, 3}), 5.0);
    EXPECT_TRUE(scene.Saved);
}

TEST_F(CommandListTest, InversionSwapsOnlyThePairedKinds) {
    Add(cmdMoveTo, S("1"), S("2"), S("3"));
    Add(cmdPlaySfx, S("boom"));
    Add(cmdShow, S("a"));
    Add(cmdStopParticle, S("p"));
    Add(cmdStartOther, S("Ball"), S("1"));
    InvertCommands(Target(), {0, 1, 2, 3, 4});
    EXPECT_EQ(Dump(), (QStringList{S("MoveTo(1;2;3)"), S("StopSfx(boom;;)"), S("Hide(a;;)"),
                                   S("PlayParticle(p;;)"), S("StopOther(Ball;1;)")}));
    EXPECT_EQ(Track().Item(1)->Command(), cmdStopSfx);
    EXPECT_EQ(state.Undo.Slot(state.Undo.Top())->Kind, TUndoBuffer::kindDurationConvert);
}

} // namespace
} // namespace velkon
