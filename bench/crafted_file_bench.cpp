// Time to read crafted files of each kind that the program opens: texts full of start tags whose
// end tags never come. Each reader must stay linear in its input: the rows run at 64 KB, 512 KB,
// 4 MB and 8 MB (a record of the older block form at 1, 2, 8 and 32 MB, with the peak memory of its
// load; also, at 1, 8 and 32 MB, one of end tags of many numbers, one of many complete tiny
// sections, one whose every end tag a start tag follows and one of nested sections), and the time
// should grow as the size does. Every block-form row holds its peak under 300 MB at 32 MB.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "codec/block_form_sections.h"
#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "files/banks/program_library_file.h"
#include "files/data_folder/all_data_image.h"
#include "files/data_folder/bank_texts.h"
#include "files/opening/template_kit_file.h"
#include "files/records/record_readers.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"

namespace {

constexpr long kKilobyte = 1L << 10;

// `head`, then `unit(i)` for i = 0, 1, 2 ... until the text holds `bytes`, then `tail`.
template <class Unit>
std::string crafted(std::size_t bytes, const std::string& head, Unit unit, const std::string& tail) {
    std::string text = head;
    for (int i = 0; text.size() < bytes; ++i) text += unit(i);
    return text + tail;
}

// Library records with their index and no end tag.
std::string craftedLibrary(std::size_t bytes) {
    const auto startTag = [](int i) {
        return std::string(RecordTags::kProgramLibrary.start) + DecimalText::padded(i % 100000, 5);
    };
    return crafted(bytes, "", startTag, "");
}

// One program bank whose records start with an id and never end, and the bank's end tag.
std::string craftedAllData(std::size_t bytes) {
    return crafted(
        bytes, std::string(RecordTags::kProgramBank.start),
        [](int i) { return std::string(RecordTags::kProgram.start) + DecimalText::padded(1024 + i % 1024, 4); },
        std::string(RecordTags::kProgramBank.end));
}

// One control that binds the most parameters, whose parameter blocks start and never end.
std::string craftedTemplateKit(std::size_t bytes) {
    return crafted(
        bytes, "<Control000<ParCount401ParCount>",
        [](int i) { return "<Parameter" + TemplateKitFile::indexText(i % TemplateKitFile::kMaxParameters); },
        "Control>000");
}

// Every control's record, 0 to 300, starts at the front and ends at the back, so that each record
// spans the whole text; each binds the most parameters, whose blocks start and never end.
std::string craftedOverlappingTemplateKit(std::size_t bytes) {
    std::string heads, tails;
    for (int i = 0; i < TemplateKitFile::kMaxRecords; ++i) {
        heads += "<Control" + TemplateKitFile::indexText(i) + "<ParCount401ParCount>";
        tails += "Control>" + TemplateKitFile::indexText(i);
    }
    return crafted(
        bytes, heads,
        [](int i) { return "<Parameter" + TemplateKitFile::indexText(i % TemplateKitFile::kMaxParameters); }, tails);
}

// A data file of one record of the older block form whose sections start and never end: each
// kind's start tag in turn (a layer's and a zone's with a number), inside the record's own tags and
// the bank's.
std::string craftedBlockForm(std::size_t bytes, ObjectKinds::Kind kind, std::span<const BlockFormKind> kinds) {
    const auto startTag = [kinds](int i) {
        const BlockFormKind& section = kinds[static_cast<std::size_t>(i) % kinds.size()];
        return std::string(section.tags->start) + (section.numbered ? DecimalText::padded(i % 32, RecordTags::kZoneDigits) : "");
    };
    const ObjectKinds::KindRow& row = ObjectKinds::row(kind);
    return crafted(bytes, std::string(row.bank.start) + std::string(row.record.start) + "1024", startTag,
                   std::string(row.record.end) + "1024" + std::string(row.bank.end));
}

// A data file of one record of the older block form: a section's start tag (a layer's or a zone's,
// numbered), then the kind's end tag again and again, each followed by another 3 bytes, so that
// the end tags carry as many numbers as the file's size gives.
std::string craftedNumberedEnds(std::size_t bytes, ObjectKinds::Kind kind, const RecordTags::TagPair& tags) {
    const auto endTag = [&tags](int i) {
        const auto n = static_cast<unsigned>(i);
        return std::string(tags.end) + static_cast<char>(n >> 16) + static_cast<char>(n >> 8) + static_cast<char>(n);
    };
    const ObjectKinds::KindRow& row = ObjectKinds::row(kind);
    return crafted(bytes, std::string(row.bank.start) + std::string(row.record.start) + "1024" + std::string(tags.start) + "000",
                   endTag, std::string(row.record.end) + "1024" + std::string(row.bank.end));
}

// A section's start or end tag of the kind that comes i-th in turn (a layer's or a zone's with a
// number that turns too).
std::string turnTag(std::span<const BlockFormKind> kinds, int i, bool start) {
    const BlockFormKind& section = kinds[static_cast<std::size_t>(i) % kinds.size()];
    const std::string_view tag = start ? section.tags->start : section.tags->end;
    return std::string(tag) + (section.numbered ? DecimalText::padded(i % 32, RecordTags::kZoneDigits) : "");
}

std::string inRecord(ObjectKinds::Kind kind, const std::string& sections) {
    const ObjectKinds::KindRow& row = ObjectKinds::row(kind);
    return std::string(row.bank.start) + std::string(row.record.start) + "1024" + sections + std::string(row.record.end) +
           "1024" + std::string(row.bank.end);
}

// A data file of one record of the older block form made of many complete tiny sections: each
// kind's in turn, holding only the F7 that ends its (no) packed bytes.
std::string craftedTinySections(std::size_t bytes, ObjectKinds::Kind kind, std::span<const BlockFormKind> kinds) {
    const auto section = [kinds](int i) { return turnTag(kinds, i, true) + "\xF7" + turnTag(kinds, i, false); };
    return inRecord(kind, crafted(bytes, "", section, ""));
}

// One record whose sections hold nothing: each end tag is followed by the next section's start tag.
std::string craftedEndThenStart(std::size_t bytes, ObjectKinds::Kind kind, std::span<const BlockFormKind> kinds) {
    const auto endThenStart = [kinds](int i) { return turnTag(kinds, i, false) + turnTag(kinds, i + 1, true); };
    return inRecord(kind, crafted(bytes, turnTag(kinds, 0, true), endThenStart, ""));
}

// One record of nested sections: start tags of each kind in turn, then their end tags in the
// reverse order, the whole nesting again and again.
std::string craftedNestedStarts(std::size_t bytes, ObjectKinds::Kind kind, std::span<const BlockFormKind> kinds) {
    constexpr int kDepth = 64;
    const auto nest = [kinds](int) {
        std::string starts, ends;
        for (int d = 0; d < kDepth; ++d) {
            starts += turnTag(kinds, d, true);
            ends = turnTag(kinds, d, false) + ends;
        }
        return starts + ends;
    };
    return inRecord(kind, crafted(bytes, "", nest, ""));
}

// A figure of /proc/self/status ("VmRSS:", "VmHWM:"), in kB.
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    }
    return 0;
}

// The start-up's load of such a data file: its records walked and each read into the store. The
// row also gives the peak memory of the loads above what the process held before them: the memory
// freed before is given back to the system and the high-water mark set back to the present use
// first. The store each load fills is counted, the text is not.
void loadCrafted(benchmark::State& state, ObjectKinds::Kind kind, const std::string& text) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS:");
    for (auto _ : state) {
        const auto image = std::make_unique<ZR5Class>();
        benchmark::DoNotOptimize(Load_Obj_from_File_Module::loadRecords(kind, *image, text, 1, ZR5_File_Module::BankTextLastId(kind)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["peak_MB"] = static_cast<double>(statusKb("VmHWM:") - before) / 1024;
}

std::size_t bytesOf(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0) * kKilobyte); }

}  // namespace

static void BM_LoadCraftedBlockFormProgramFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Program;
    loadCrafted(state, kind, craftedBlockForm(bytesOf(state), kind, BlockFormSections::programKinds()));
}
BENCHMARK(BM_LoadCraftedBlockFormProgramFile)->Arg(1024)->Arg(2048)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedBlockFormMultiFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Setup;
    loadCrafted(state, kind, craftedBlockForm(bytesOf(state), kind, BlockFormSections::setupKinds()));
}
BENCHMARK(BM_LoadCraftedBlockFormMultiFile)->Arg(1024)->Arg(2048)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedNumberedEndTagsProgramFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Program;
    loadCrafted(state, kind, craftedNumberedEnds(bytesOf(state), kind, RecordTags::kProgramLayer));
}
BENCHMARK(BM_LoadCraftedNumberedEndTagsProgramFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedNumberedEndTagsMultiFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Setup;
    loadCrafted(state, kind, craftedNumberedEnds(bytesOf(state), kind, RecordTags::kSetupZone));
}
BENCHMARK(BM_LoadCraftedNumberedEndTagsMultiFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedTinySectionsProgramFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Program;
    loadCrafted(state, kind, craftedTinySections(bytesOf(state), kind, BlockFormSections::programKinds()));
}
BENCHMARK(BM_LoadCraftedTinySectionsProgramFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedTinySectionsMultiFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Setup;
    loadCrafted(state, kind, craftedTinySections(bytesOf(state), kind, BlockFormSections::setupKinds()));
}
BENCHMARK(BM_LoadCraftedTinySectionsMultiFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedEndThenStartProgramFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Program;
    loadCrafted(state, kind, craftedEndThenStart(bytesOf(state), kind, BlockFormSections::programKinds()));
}
BENCHMARK(BM_LoadCraftedEndThenStartProgramFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedEndThenStartMultiFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Setup;
    loadCrafted(state, kind, craftedEndThenStart(bytesOf(state), kind, BlockFormSections::setupKinds()));
}
BENCHMARK(BM_LoadCraftedEndThenStartMultiFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedNestedStartsProgramFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Program;
    loadCrafted(state, kind, craftedNestedStarts(bytesOf(state), kind, BlockFormSections::programKinds()));
}
BENCHMARK(BM_LoadCraftedNestedStartsProgramFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_LoadCraftedNestedStartsMultiFile(benchmark::State& state) {
    const ObjectKinds::Kind kind = ObjectKinds::Kind::Setup;
    loadCrafted(state, kind, craftedNestedStarts(bytesOf(state), kind, BlockFormSections::setupKinds()));
}
BENCHMARK(BM_LoadCraftedNestedStartsMultiFile)->Arg(1024)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond);

static void BM_ReadCraftedLibraryFile(benchmark::State& state) {
    const std::string text = craftedLibrary(static_cast<std::size_t>(state.range(0) * kKilobyte));
    for (auto _ : state) {
        Lib_Prg_Module::ProgramLibrary library;
        benchmark::DoNotOptimize(ProgramLibraryFile::F_Load_Library_Program(library, text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCraftedLibraryFile)->RangeMultiplier(8)->Range(64, 8192)->Unit(benchmark::kMillisecond);

static void BM_ReadCraftedAllDataFile(benchmark::State& state) {
    const std::string text = craftedAllData(static_cast<std::size_t>(state.range(0) * kKilobyte));
    const auto factory = std::make_unique<ZR5Class>();
    for (auto _ : state) {
        const auto image = std::make_unique<ZR5Class>();
        benchmark::DoNotOptimize(Loader_Functions::Load_ALL_User(*image, text, *factory));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCraftedAllDataFile)->RangeMultiplier(8)->Range(64, 8192)->Unit(benchmark::kMillisecond);

static void BM_ReadCraftedTemplateKitFile(benchmark::State& state) {
    const std::string text = craftedTemplateKit(static_cast<std::size_t>(state.range(0) * kKilobyte));
    const TemplateKitFile::NamesLayerParameter everyElement = [](int) { return true; };
    for (auto _ : state) benchmark::DoNotOptimize(TemplateKitFile::Kit_GetAll(text, everyElement));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCraftedTemplateKitFile)->RangeMultiplier(8)->Range(64, 8192)->Unit(benchmark::kMillisecond);

static void BM_ReadCraftedOverlappingTemplateKitFile(benchmark::State& state) {
    const std::string text = craftedOverlappingTemplateKit(static_cast<std::size_t>(state.range(0) * kKilobyte));
    const TemplateKitFile::NamesLayerParameter everyElement = [](int) { return true; };
    for (auto _ : state) benchmark::DoNotOptimize(TemplateKitFile::Kit_GetAll(text, everyElement));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCraftedOverlappingTemplateKitFile)
    ->RangeMultiplier(8)
    ->Range(64, 8192)
    ->Unit(benchmark::kMillisecond);
