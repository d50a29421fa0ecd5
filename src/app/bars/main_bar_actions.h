#pragma once
// What the mode bar's and the channel bar's buttons do, without Qt.

namespace app::MainBarActions {

// The mode bar's buttons by number (ButM index).
inline constexpr int kModeSetup = 0;
inline constexpr int kModeProgram = 1;
inline constexpr int kModeMaster = 3;
inline constexpr int kModeMidi = 4;
inline constexpr int kModeEffects = 5;
inline constexpr int kModeEqComp = 6;

// Mode button n: 0 setup mode, 1 program mode (the indices cross the mode values), 3 the master
// table, 4 the master MIDI window, 5 the master effects window, 6 the master EQ and compressor
// window; any other n does nothing.
void SelectMode(int n);
// The mixer button.
void ButMix_Click();

}  // namespace app::MainBarActions

namespace app::ChannelBarActions {

// The channel bar's command codes.
inline constexpr int kChannelBarMixer = 0;
inline constexpr int kChannelBarReadMixer = 1;
inline constexpr int kChannelBarWrite = 3;

// Makes channel 0..15 current (the channel bar's buttons, and the mixer's channels).
void ChanButClick(int channel);
// 0 the mixer, 1 read all channels into the mixer, 3 the Write Program dialog (not in song mode);
// any other code does nothing.
void BarButClick(int code);

}  // namespace app::ChannelBarActions
