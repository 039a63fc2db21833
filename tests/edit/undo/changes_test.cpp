#include "edit/undo/changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velkon {
namespace {

struct TRecorder : TChangeListener {
    std::string Name;
    std::string* Heard;
    std::function<void()> Then;
    TRecorder(std::string name, std::string* heard) : Name(std::move(name)), Heard(heard) {}
    void Changed(const TChangeNotice& notice) override {
        *Heard += Name + std::to_string(notice.What) + " ";
        if (Then) Then();
    }
};

TEST(ChangeChannel, EveryListenerHearsEachNoticeOnceInTheOrderItBeganListening) {
    TChangeChannel channel;
    std::string heard;
    TRecorder a("a", &heard), b("b", &heard);
    channel.Listen(b);
    channel.Listen(a);
    channel.Listen(b); // once is enough
    channel.Announce(TChange::Layers | TChange::Selection);
    EXPECT_EQ(heard, "b9 a9 ");

    heard.clear();
    channel.Forget(b);
    channel.Forget(b); // harmless
    channel.Announce(TChange::Saved);
    EXPECT_EQ(heard, "a512 ");
}

TEST(ChangeChannel, AListenerForgottenDuringANoticeHearsNoMore) {
    TChangeChannel channel;
    std::string heard;
    TRecorder first("first", &heard), second("second", &heard);
    first.Then = [&] { channel.Forget(second); };
    channel.Listen(first);
    channel.Listen(second);
    channel.Announce(TChange::Tracks);
    EXPECT_EQ(heard, "first4 ");
}

TEST(ChangeChannel, ANoticeNamesItsKindsAndLayers) {
    const TImagesItem* layer = reinterpret_cast<const TImagesItem*>(&layer);
    const TChangeNotice notice{TChange::LayerValues | TChange::Tracks, {layer}};
    EXPECT_TRUE(notice.Has(TChange::LayerValues));
    EXPECT_TRUE(notice.Has(TChange::Tracks));
    EXPECT_FALSE(notice.Has(TChange::Selection));
    EXPECT_EQ(notice.Layers.size(), 1u);
}

} // namespace
} // namespace velkon
