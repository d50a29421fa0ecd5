#pragma once
// What a control does by its domain type, as one row of data: which fields its page's events carry,
// where an edit goes, how it shows and words its value, and the store key it reads the value under
// (shownKey). StSVirPRGCont::rowOf answers the row
// of a domain type; a type with no row answers the row of a domain edited by key alone where its
// page says so (DomainPage::byKey), else the row that does nothing.

#include <optional>
#include <string>

#include "params/control/parameter_control.h"

struct StSVirPRGCont::DomainRow {
    // The fields of a ParameterEvent that a page takes besides the index and the value.
    enum Field : unsigned { kNoField = 0, kChannel = 1, kLayer = 2, kControl = 4, kChainAndBox = 8 };
    // Where an edit goes: nowhere, the page's ValueChanged, the effect box of the chain in edit, the
    // layer's or its DSP block's handler, or the page of a channel's own table.
    enum class Edit { Dropped, ToPage, ToEffectBox, ToLayerOrBlock, ToChannelTable };

    int type = 0;
    unsigned eventFields = kNoField;  // edits, mouse releases and contextual clicks
    Edit edit = Edit::Dropped;
    bool pointerHandlers = false;     // the page takes mouse releases and contextual clicks
    bool hasMenu = false;
    unsigned menuFields = kNoField;
    bool reportsSteps = false;        // a stepped value is reported (info-page entries keep it)
    bool layerStepGuard = false;      // a layer control's steps skip the algorithm and unshaped controls
    void (StSVirPRGCont::*init)() = nullptr;       // sets the control up once its look is known
    void (StSVirPRGCont::*drawLabel)() = nullptr;  // draws the stored value text
    void (*show)(StSVirPRGCont&, int channel, int layer) = nullptr;
    std::optional<std::string> (*text)(const StSVirPRGCont&, int channel, int layer, int value) = nullptr;
    // The store key of the value the control shows; none for a type whose page names it.
    std::optional<parameter_store::Key> (*key)(const StSVirPRGCont&, int channel, int layer) = nullptr;
};
