/*
 * Translates a flowchart into source text. The language picks a CodeWriter, BuildModel checks the
 * chart, and a FlowGraph of the model feeds StructureFlowchart. The writer then prints the nested
 * code together with the model's variables. LanguageNamed and LanguageWord map command-line words
 * to languages and back.
 */
#include "codegen/CodeGenerator.h"

#include "codegen/FlowGraph.h"
#include "codegen/LanguageWriters.h"
#include "codegen/ProgramModel.h"
#include "codegen/Structurer.h"

std::optional<CodeLanguage> LanguageNamed(std::string_view word) {
    if (word == "python") {
        return CodeLanguage::Python;
    }
    if (word == "cpp") {
        return CodeLanguage::Cpp;
    }
    if (word == "pascal") {
        return CodeLanguage::Pascal;
    }
    return std::nullopt;
}

std::string_view LanguageWord(CodeLanguage language) {
    switch (language) {
    case CodeLanguage::Cpp:
        return "cpp";
    case CodeLanguage::Pascal:
        return "pascal";
    case CodeLanguage::Python:
        // Python breaks out to the single return after the switch, so the function returns on
        // every path.
        break;
    }
    return "python";
}

std::string GenerateCode(const Flowchart& chart, CodeLanguage language,
                         const CodeOptions& options) {
    std::unique_ptr<CodeWriter> writer;
    switch (language) {
    case CodeLanguage::Python:
        writer = MakePythonWriter();
        break;
    case CodeLanguage::Cpp:
        writer = MakeCppWriter();
        break;
    case CodeLanguage::Pascal:
        writer = MakePascalWriter();
        break;
    }
    const ModelResult result = BuildModel(chart);
    // Without a model the output is only the writer's refusal comment, which carries the model's
    // problem text.
    if (!result.Model) {
        return writer->Refusal(result.Problem);
    }
    const FlowGraph graph(*result.Model);
    // The graph is built over the model and used only to structure it into nested code.
    ProgramCode program{result.Model->Variables, StructureFlowchart(*result.Model, graph)};
    return writer->Write(program, options);
}
