// The table of the game's window kinds: one row per window, its WindowId and its class, in the
// order the game creates them (the order of WindowId, checked at compile time). The game creates
// its windows from this table and finds a window's class from it; adding a window is one row here
// and one name in WindowId.
#pragma once

#include <cstddef>
#include <type_traits>

#include "economy/TForm14.h"
#include "economy/TForm4.h"
#include "economy/Tbank.h"
#include "economy/Tgames.h"
#include "economy/Thard.h"
#include "economy/Tnofree.h"
#include "economy/Tnomoney.h"
#include "economy/Tplay.h"
#include "economy/Tsetup.h"
#include "economy/Tsoft.h"
#include "game/Windows.h"
#include "info/TAboutBox.h"
#include "info/Tad.h"
#include "info/Thelp.h"
#include "info/Tmail_author.h"
#include "info/Tthanks.h"
#include "internet/Taska.h"
#include "internet/Tcreate1.h"
#include "internet/Tdownload.h"
#include "internet/Thack.h"
#include "internet/Tinternet.h"
#include "internet/Tmail.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"
#include "shell/Tpause.h"
#include "shell/Tsize.h"
#include "shell/Tspeed.h"

namespace app {

// A row of the table as a type: it holds no data in its objects, and both the id and the class can
// be read at compile time.
template <game::WindowId Id, class W>
struct Kind {
    static constexpr game::WindowId id = Id;
    using Window = W;
};

// A list of rows carried in the type alone. An empty object such as `WindowKinds{}` is passed to
// the functions below only so that the compiler can deduce the rows from it.
template <class... K>
struct Kinds {
    static constexpr std::size_t count = sizeof...(K);
};

using game::WindowId;
using WindowKinds = Kinds<Kind<WindowId::form1, game::Tform1>,              //
                          Kind<WindowId::main, game::Tmain>,                //
                          Kind<WindowId::help, game::Thelp>,                //
                          Kind<WindowId::Form4, game::TForm4>,              //
                          Kind<WindowId::hard, game::Thard>,                //
                          Kind<WindowId::nomoney, game::Tnomoney>,          //
                          Kind<WindowId::soft, game::Tsoft>,                //
                          Kind<WindowId::setup, game::Tsetup>,              //
                          Kind<WindowId::internet, game::Tinternet>,        //
                          Kind<WindowId::nofree, game::Tnofree>,            //
                          Kind<WindowId::download, game::Tdownload>,        //
                          Kind<WindowId::hack, game::Thack>,                //
                          Kind<WindowId::Form14, game::TForm14>,            //
                          Kind<WindowId::AboutBox, game::TAboutBox>,        //
                          Kind<WindowId::bank, game::Tbank>,                //
                          Kind<WindowId::size, game::Tsize>,                //
                          Kind<WindowId::mail, game::Tmail>,                //
                          Kind<WindowId::create1, game::Tcreate1>,          //
                          Kind<WindowId::pause, game::Tpause>,              //
                          Kind<WindowId::speed, game::Tspeed>,              //
                          Kind<WindowId::games, game::Tgames>,              //
                          Kind<WindowId::play, game::Tplay>,                //
                          Kind<WindowId::mail_author, game::Tmail_author>,  //
                          Kind<WindowId::aska, game::Taska>,                //
                          Kind<WindowId::thanks, game::Tthanks>,            //
                          Kind<WindowId::ad, game::Tad>>;

template <class... K>
constexpr bool inIdOrder(Kinds<K...>) {
    std::size_t i = 0;
    // The fold goes from left to right and stops at the first mismatch, so `i` is the position of
    // the row being compared. With main and help swapped, help would stand at position 1 while its
    // value is 2, and the result would be false. An empty list gives true.
    return ((static_cast<std::size_t>(K::id) == i++) && ...);
}
// Holding this means that row n has the id of value n, counted from 0, with no gap or duplicate.
// It looks at the rows only, so a name in WindowId beyond the last row does not make it fail.
static_assert(inIdOrder(WindowKinds{}), "the rows of WindowKinds follow the order of WindowId");

// The id of the window of class W.
template <class W, class K, class... Rest>
constexpr WindowId idOf(Kinds<K, Rest...>) {
    // Compares W with the first row and otherwise drops that row and tries the rest: for
    // game::Thelp, form1 and main are dropped and the third row returns WindowId::help. The match
    // is exact, so a class derived from a window class is not found. The branch has to be `if
    // constexpr`: for game::Tad, matched with no rows left, the assertion below would otherwise be
    // compiled and fail.
    if constexpr (std::is_same_v<W, typename K::Window>) {
        return K::id;
    } else {
        // Fails when the last row did not match either, which gives a readable message before the
        // search goes on with an empty list.
        static_assert(sizeof...(Rest) > 0, "the class is no window kind of WindowKinds");
        return idOf<W>(Kinds<Rest...>{});
    }
}

}  // namespace app
