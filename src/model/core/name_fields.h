#pragma once
// Fixed-length name fields: instrument names are NUL-padded byte strings. Lengths, widths and
// positions count bytes; positions start at 1.

#include <string>

namespace MacModule {

// Makes the text exactly n bytes long in place: pads with NUL bytes, or keeps its first n bytes.
// A width of 0 or less gives the empty text.
void NameStrN(std::string& name, int n);
// As NameStrN, padding with blanks (the name columns of lists).
void NameStr(std::string& name, int n);
// The name cut to its first 16 bytes, then padded with NUL bytes to 18 bytes.
std::string FixName(const std::string& name);
// The name without the NUL bytes that pad its field after it. Only the trailing NULs are pad: a NUL
// with a byte after it, and every blank, is a byte of the name and stays.
std::string WithoutPad(const std::string& name);
// The name as it travels in SysEx: printable ASCII and NUL bytes as they are, any other byte (a
// control byte, DEL, or one from 128 on, which a data byte cannot carry) "?".
std::string SendableName(const std::string& name);
// Replaces the `count` bytes of text from position `start` by the first `count` bytes of
// replacement (all of it when shorter); the text grows when the span runs past its end. Text
// shorter than replacement or than start, a start below 1 and a negative count leave it as it is.
void MidStr(std::string& text, int start, int count, const std::string& replacement);

}  // namespace MacModule
