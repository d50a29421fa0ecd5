#pragma once
// The controls of a drawn panel as its screen shows them: the value and the zone (or layer) each
// control's picture was drawn with, as it was when a paint last copied the control's place (the
// part of it no other widget covers) to the screen. As with every follower of paints
// (paint_follower.h), the panel paints first (it draws the values it left for the paint), then the
// panel's own record of what it drew (drawnValueOf) is read for each visible control whose place
// the paint covered. A control drawn anew and not painted since still shows the earlier picture,
// and so does one the panel did not draw again after its value changed.
//
// ShownWidgetValues reads a widget that does not list its controls as a drawn panel does (a row of
// knobs, a button, a panel that draws its own descriptors) the same way: it names the places it
// shows values in, each with the widget's own record of the value it last drew there, and a place
// takes that record when a paint covered it.

#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model_check/paint_follower.h"
#include "params/control/parameter_control.h"
#include "widgets/controls/drawn_panel_canvas.h"
#include "widgets/panels/drawn_panel_model.h"
#include "widgets/paramcontrols/par_control_row.h"

namespace model_check {

class ShownPanelValues final : public PaintFollower<ProgramCommonPanels::CommonPanelCanvas> {
public:
    using Shown = ProgramCommonPanels::CommonPanelCanvas::DrawnValue;

    std::map<std::pair<ProgramCommonPanels::PanelEntry::Table, int>, Shown> shown;  // by entry

    const Shown* shownOf(ProgramCommonPanels::PanelEntry entry) const {
        const auto at = shown.find({entry.table, entry.number});
        return at == shown.end() ? nullptr : &at->second;
    }

    // The panel's listed controls that are visible and not wholly covered (by the panel's edges or
    // by another widget over it).
    std::vector<ProgramCommonPanels::PanelEntry> visibleEntries() const {
        std::vector<ProgramCommonPanels::PanelEntry> out;
        const QRegion visible = widget->visibleRegion();
        for (const ProgramCommonPanels::PanelEntry& entry : widget->model().entries()) {
            if (!placeOf(entry, visible).isEmpty()) out.push_back(entry);
        }
        return out;
    }

protected:
    void painted(const QRegion& region) override {
        const QRegion visible = widget->visibleRegion();  // once a paint: it weighs every widget above
        if (!visible.intersects(region)) return;
        for (const ProgramCommonPanels::PanelEntry& entry : widget->model().entries()) {
            if (!covers(region, placeOf(entry, visible))) continue;
            if (const auto drawn = widget->drawnValueOf(entry)) shown[{entry.table, entry.number}] = *drawn;
        }
    }
    void forgetPainted() override { shown.clear(); }

private:
    // The part of a visible control's place that the screen can show: inside the panel's
    // `visible` region (not under another widget); empty for a hidden control.
    static QRegion placeOf(ProgramCommonPanels::PanelEntry entry, const QRegion& visible) {
        const StSVirPRGCont* d = ProgramCommonPanels::controlOf(entry);
        if (d == nullptr || !d->Visible) return {};
        return visible.intersected(QRect(d->Left, d->Top, d->width, d->Height));
    }
};

class ShownWidgetValues final : public PaintFollower<QWidget> {
public:
    // A place of the widget that shows value `number`, and the value the widget last drew there.
    struct Place {
        int number = 0;
        QRect rect;
        std::function<std::optional<int>()> drawn;
    };
    using PlacesNow = std::function<std::vector<Place>()>;

    std::map<int, int> shown;  // by number

    // Follows the widget's paints from now; the widget is asked to paint whole. The places are
    // fixed, or (followLaidOut) asked of the widget at each paint and each reading, for a widget
    // whose layout changes with what it shows.
    void follow(QWidget& w, std::vector<Place> fixed) {
        followLaidOut(w, [fixed = std::move(fixed)] { return fixed; });
    }
    void followLaidOut(QWidget& w, PlacesNow now) {
        placesNow = std::move(now);
        PaintFollower::follow(w);
    }
    std::vector<Place> places() const { return widget != nullptr && placesNow ? placesNow() : std::vector<Place>{}; }
    // The part of a place the screen can show: empty while the widget is hidden or it is covered.
    QRegion placeOf(const Place& place) const {
        if (widget == nullptr || !widget->isVisible()) return {};
        return widget->visibleRegion().intersected(place.rect);
    }

protected:
    void painted(const QRegion& region) override {
        for (const Place& place : places()) {
            if (!covers(region, placeOf(place))) continue;
            if (const std::optional<int> drawn = place.drawn()) shown[place.number] = *drawn;
        }
    }
    void forgetPainted() override { shown.clear(); }

private:
    PlacesNow placesNow;
};

// The first place of the widget the screen can show whose value is not what `held` gives for its
// number (nothing: no value to show), in words that begin with `where`.
inline std::optional<std::string> firstShownOtherwise(const ShownWidgetValues& widget, const std::string& where,
                                                      const std::function<std::optional<int>(int)>& held) {
    for (const ShownWidgetValues::Place& place : widget.places()) {
        if (widget.placeOf(place).isEmpty()) continue;
        const std::optional<int> value = held(place.number);
        if (!value) continue;
        const std::string control = where + ", control " + std::to_string(place.number);
        const auto shown = widget.shown.find(place.number);
        if (shown == widget.shown.end()) return control + " was not painted";
        if (shown->second != *value)
            return control + " shows " + std::to_string(shown->second) + " against " + std::to_string(*value) +
                   " in the store (changed and not drawn, or not painted since)";
    }
    return std::nullopt;
}

// The first visible control of the panel that shows another value than the store holds for it, or
// that was drawn for another zone or layer (`drawnFor`: what the panel's values are of) than the
// panel shows now, in words that begin with `where`; nothing when the screen shows the store.
inline std::optional<std::string> firstShownOtherwise(const ShownPanelValues& panel, const std::string& where,
                                                      const std::string& drawnFor) {
    for (const ProgramCommonPanels::PanelEntry& entry : panel.visibleEntries()) {
        StSVirPRGCont* d = ProgramCommonPanels::controlOf(entry);
        const int layer = panel.widget->model().drawnLayer(entry);
        const std::optional<int> held = d->storedValue(ProgramCommonPanels::channelOf(entry), layer);
        if (!held) continue;
        const std::string control =
            where + ", control " + std::to_string(entry.number) + " (" + drawnFor + " " + std::to_string(layer) + ")";
        const ShownPanelValues::Shown* shown = panel.shownOf(entry);
        if (shown == nullptr) return control + " was not painted";
        if (shown->layer != layer)
            return control + " shows " + drawnFor + " " + std::to_string(shown->layer) + " (not painted again)";
        if (shown->value != *held)
            return control + " shows " + std::to_string(shown->value) + " against " + std::to_string(*held) +
                   " in the store (changed and not drawn, or not painted since)";
    }
    return std::nullopt;
}

// A send row's knobs, for ShownWidgetValues: each the strip it is drawn in, numbered from `base`.
inline std::vector<ShownWidgetValues::Place> sendRowPlaces(const ParamControls::ParControlRow& row, int base) {
    std::vector<ShownWidgetValues::Place> places;
    for (int i = 0; i <= row.lastIndex(); ++i) {
        places.push_back({base + i, QRect(row.stripLeft(i), 0, row.Cwspace, row.height()),
                          [&row, i] { return row.drawnValueOf(i); }});
    }
    return places;
}

// What a world's open windows showed: their drawn panels and their other widgets, each with the
// words that name it; and the first of them whose screen is not the store's.
struct ShownWindows {
    std::vector<std::pair<std::string, std::unique_ptr<ShownPanelValues>>> panels;
    std::vector<std::pair<std::string, std::unique_ptr<ShownWidgetValues>>> widgets;

    void follow(const std::string& where, ProgramCommonPanels::CommonPanelCanvas* panel) {
        if (panel == nullptr) return;
        panels.emplace_back(where, std::make_unique<ShownPanelValues>());
        panels.back().second->follow(*panel);
    }
    void follow(const std::string& where, QWidget* widget, std::vector<ShownWidgetValues::Place> places) {
        if (widget == nullptr) return;
        widgets.emplace_back(where, std::make_unique<ShownWidgetValues>());
        widgets.back().second->follow(*widget, std::move(places));
    }
    // `held`: the store's value of a widget's place number.
    std::optional<std::string> firstShownOtherwise(const std::function<std::optional<int>(int)>& held) const {
        for (const auto& [where, panel] : panels) {
            if (panel->widget == nullptr) return where + " was closed";
            if (std::optional<std::string> wrong = model_check::firstShownOtherwise(*panel, where, "layer")) return wrong;
        }
        for (const auto& [where, widget] : widgets) {
            if (widget->widget == nullptr) return where + " was closed";
            if (std::optional<std::string> wrong = model_check::firstShownOtherwise(*widget, where, held)) return wrong;
        }
        return std::nullopt;
    }
};

}  // namespace model_check
