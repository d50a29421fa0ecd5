#pragma once
// Single-object files: one program, organ-mode program, setup or effect chain per file, and the
// all-data file. A file holds exactly the object's record (or the all-data text), nothing else.
//
// Every save answers whether the file was written, and the problem to show: a write that failed,
// a chain that is not complete, an id the store cannot hold. A cancelled dialog, or a stored setup
// without data, is refused without a problem.

#include <string>

#include "files/opening/file_open_save.h"

class ZR5ProgClass;
class FXChainClass;

namespace ZR5_File_Module {

// File kind codes of the single-object files.
inline constexpr int kAlgFile = 2;
inline constexpr int kChainFile = 5;
inline constexpr int kOrganProgramFile = 6;
inline constexpr int kAllDataFile = 7;
inline constexpr int kLayerFile = 11;
inline constexpr int kProgramFile = 13;
inline constexpr int kSetupFile = 16;

// A program in edit, saved as an organ-mode program file when its QH7on is set, else as a program
// file, under id 0. `channel` and `id` are not used.
FileResult Save_Single_Program(ZR5ProgClass& program, int channel, int id, bool withDialog, const std::string& name);
// The stored program of `id`, under its own id; the kind follows its organ-mode flag.
FileResult Save_Single_Program_ROM(int id, bool withDialog, const std::string& name);
// The stored setup of `id`, under its own id; refused without a dialog when it holds no data.
FileResult Save_Single_Setup_ROM(int id, bool withDialog, const std::string& name);
// The effect chain model, under id 0, once Check_FXChain finds it complete; else refused with the
// check's text and no dialog. `channel` and `id` are not used.
FileResult Save_Single_FXChain(const FXChainClass* chain, int channel, int id, bool withDialog, const std::string& name);
// The all-data text of the store; the data folder is not written.
FileResult Save_All_As(bool withDialog, const std::string& name);

}  // namespace ZR5_File_Module
