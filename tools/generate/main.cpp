// The source generators as a command-line tool: new attribute classes and handlers in the project's idiom, written
// as headers that hold their own descriptions.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "devtools/generators/attribute_generator.h"
#include "devtools/generators/handle_code_generator.h"
#include "devtools/generators/simple_attribute_generator.h"
#include "engine/core/type.h"

namespace {

/// A described class by short or full name.
const engine::TypeInfo* Described(const std::string& name) {
  // Callers can use the result without a null check: an unknown name throws, and main turns that
  // into a message and exit code 1.
  const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
  if (!type) throw std::invalid_argument("no class named " + name + " is described");
  return type;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Writes attribute classes and their handlers.");
  // Exactly one subcommand must be given, which lets the last branch below stand for "simple"
  // without testing it.
  app.require_subcommand(1);
  // The subcommands share these strings. Since one of them runs, its options cannot clash with
  // another's, and an option left out arrives at the generator as an empty string.
  std::string out, ns, base, name, attribute, valueType;

  auto* attributeCommand = app.add_subcommand("attribute", "A new attribute class over a described base class.");
  attributeCommand->add_option("base", base, "The described base class, such as IntAttribute")->required();
  attributeCommand->add_option("name", name, "The new class's name")->required();
  attributeCommand->add_option("--out", out, "The directory to write into; created when missing");
  attributeCommand->add_option("--namespace", ns, "The namespace of the new class");

  auto* handlerCommand = app.add_subcommand("handler", "A handler that follows a described attribute's value.");
  handlerCommand->add_option("attribute", attribute, "The described attribute class")->required();
  handlerCommand->add_option("--out", out, "An existing directory to write into");
  handlerCommand->add_option("--namespace", ns, "The namespace of the handler");

  auto* simpleCommand =
      app.add_subcommand("simple", "An attribute class and, with --handler, its handler, from plain names.");
  // The positional order is the reverse of "attribute": here the new name comes first and the base
  // second.
  simpleCommand->add_option("name", name, "The attribute class's name")->required();
  simpleCommand->add_option("base", base, "Its base class's name")->required();
  simpleCommand->add_option("--out", out, "The directory to write into; created when missing")->required();
  simpleCommand->add_option("--handler", valueType, "Also write a handler whose value has this C++ type");

  // On bad arguments or --help this macro prints the text and returns from main, so nothing below
  // runs.
  CLI11_PARSE(app, argc, argv);
  try {
    if (*attributeCommand) {
      game::AttributeGenerator().Generate(Described(base), out, name, ns);
    } else if (*handlerCommand) {
      game::HandleCodeGenerator().GenerateAttributeHandler(Described(attribute), out, ns);
    } else {
      // The base is passed as plain text and not looked up, so it need not be a described class. A
      // non-empty value type doubles as the switch for writing the handler.
      game::SimpleAttributeGenerator::Generate(out, name, base, !valueType.empty(), valueType);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate: %s\n", e.what());
    return 1;
  }
  return 0;
}
