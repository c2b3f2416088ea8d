/*
 * Chooses the view maker for a control's kind, builds the widget inside its parent, links it to
 * the control and fills it with the control's state. Kinds without a widget yield nullptr, which
 * callers of createView must expect.
 */
#include "qt/ControlViews.h"

#include "qt/BoxViews.h"
#include "qt/ButtonViews.h"
#include "qt/LabelViews.h"
#include "qt/RangeViews.h"
#include "qt/TextViews.h"

namespace qtui {

namespace {

// The maker of each kind's view; none for the controls without a widget.
ViewMaker makerOf(forms::Kind kind) {
    using forms::Kind;
    switch (kind) {
        case Kind::Panel:
            return kPanelView;
        case Kind::GroupBox:
            return kGroupBoxView;
        case Kind::Label:
            return kLabelView;
        case Kind::Link:
            return kLinkView;
        case Kind::Button:
            return kButtonView;
        case Kind::SpeedButton:
            return kSpeedButtonView;
        case Kind::RadioButton:
            return kRadioView;
        case Kind::Edit:
            return kEditView;
        case Kind::Memo:
            return kMemoView;
        case Kind::StatusBar:
            return kStatusBarView;
        case Kind::Gauge:
            return kGaugeView;
        case Kind::ProgressBar:
            return kProgressBarView;
        case Kind::TrackBar:
            return kTrackBarView;
        case Kind::Image:
            return kImageView;
        case Kind::MediaPlayer:
            return kMediaPlayerView;
        case Kind::Form:
        case Kind::Timer:
        case Kind::MenuItem:
            break;
    }
    return nullptr;
}

}  // namespace

View* createView(forms::Control& control, QWidget* parent, Input& input) {
    const ViewMaker make = makerOf(control.kind());
    if (!make) return nullptr;
    View* view = make(control, parent, input);
    // The control only points at its view; the parent widget owns it, and the view's destructor
    // clears this pointer.
    control.view = view;
    // The first sync waits until construction is complete, because it calls virtual methods of the
    // derived view that a base constructor could not reach.
    view->sync(kAllProps);
    return view;
}

}  // namespace qtui
