#pragma once
// Where the run's objects are built and the views the core asks for are attached (defined in
// app/composition/, the one folder that attaches views: start with composition_root.cpp and
// open_window_views.cpp there). The core only notifies; it asks a window for something only to
// open or close it, to ask the user, or to run a transfer's progress or transaction window. The
// stand-ins attached here answer those asks for the whole run (most open their window on the first
// ask); a window that is itself the answer while it is open (a page the core closes, a transfer
// dialog, a chooser waiting for its pick) says when it opens and closes (model/core/window_views.h),
// and open_window_views.cpp says which views each kind of window is then. A window's own change
// subscriptions stay with the window: a subscription is no view.
//
// It also makes the objects every editor works on and gives the core state its start values: the
// only window-level code that assigns core state directly (everything else goes through editing/).
// These are steps of the editor start-up, whose order editor_startup.cpp keeps.
//
// The asks come in three kinds, each one interface that several windows attach and implement in
// part: WindowOpeners (model/core/window_openers.h: open or close a window, quit the application),
// Choosers (params/control/choosers.h: the questions asked in a chooser window) and
// TransferWindowViews (model/views/transfer_window_views.h: a transfer's progress, dialog or status
// window). The core calls every attached window of the kind; one that does not make an ask
// ignores it.
//
// Three steps of attaching, in the order of the start-up:
//   AttachProcessViews   with the Qt application: every parameter domain bound to the store
//                        (bindParameterDomains, before any edit), the quit on a refusal, the
//                        receive display, the range dialogs, the computer keyboard, the spool
//                        and transfer progress windows, the program chooser
//   AttachStartupViews   before the application object: the value pickers, the parameter monitor,
//                        the Edit menu's context, the windows of the Edit commands and bank menus,
//                        the loader's import step, the destination chooser, the layer choosers,
//                        the zone edit menu's own steps
//   AttachEditorViews    with the application object: the navigation windows, the write dialog,
//                        the commands of the common page, the layer page and the setup editor, the
//                        setup dialogs and page refresh, the effect box dialogs, the properties
//                        window, the General MIDI steps, the algorithm views, the page status line,
//                        the program library's steps
//
// Not windows (plain dependencies set once, no views of the hub), and wired here too
// (app/composition/core_wiring.cpp): every parameter domain's binding to the store, the seams the
// value controls read, and the core's own handlers (each parameter domain's page, the setup in
// edit's display, the EQ send hold, the layer value menus, the chain base application); the seams
// and the handlers are steps of the editor start-up (editor_startup.cpp), whose order they need.
// The drawn controls' pictures (ControlPictures::PictureMaker) come first of all (program_start.cpp).
// The windows that are views while open (the pages the core closes, the effect chain editor and
// selector, the box transfer, the zone copy dialogs, the setup bank's strips, ...) are listed in
// app/composition/open_window_views.cpp, installed with the process views. The transfers' waits are listed with the protocol (ProtocolState::storeWaits); the master pages only
// listen (New_MasterModule::Listen).

namespace app {

void AttachProcessViews();
void AttachStartupViews();
void AttachEditorViews();

}  // namespace app

// The core's own seams (app/composition/core_wiring.cpp).
namespace app {

// Binds every parameter domain's description to the run's parameter store, each with its sender as
// the domain's one listener: the one place a domain is bound. The run binds them once, with the Qt
// application (AttachProcessViews); binding again replaces each domain's description and sender, so
// a domain never has two senders. A test's fresh start binds them the same way.
void bindParameterDomains();
// The seams the value controls read, a step of the editor start-up before the parameter tables are
// built: the DSP function catalogue, the value labels' dispatchers and the program value arrays.
void installValueSeams();
// The core's own handlers, a step of the editor start-up after the parameter tables are built: the
// page of each parameter domain (with the effect chains' base application), the virtual-parameter
// entry sends, the setup in edit's display and page handlers, the master page handlers, the setup
// EQ send hold and the layer value menus.
void installCoreHandlers();

}  // namespace app

// The start values of the run, steps of the editor start-up.
namespace app {

// The wheel's step direction 1 (a turn up raises a value), the play tools' velocity 100 and the
// computer keyboard's z key on note 60.
void playAndWheelDefaults();
// The instrument model code of this edition.
void modelCode();
// A fresh object-message engine, and the editor off line until MIDI opens.
void objectMessageEngine();
// The line end the texts the editor writes use.
void lineEnd();
// An empty algorithm model for the algorithm drawing.
void algorithmModel();

}  // namespace app

// The instrument objects that live for the whole run and that every editor works on: the 501
// effect chain models, the object store, the 16 programs in edit, the master object and the setup
// in edit.
namespace ZR5_Program_Setup_Module {

// In this order: a new effect chain model in every slot, a new object store (then
// editState().ZR5OBJ), a new program in edit on each channel 0..15 with its current program
// id 1, the current setup id 1, a new master object (editState().ZR5MASTER) and a new setup
// in edit. A second run replaces every object by a new empty one.
void InitializeZR5Class();

// Releases the store and the master object and empties the edit programs (tests).
void resetEditorObjects();

}  // namespace ZR5_Program_Setup_Module
