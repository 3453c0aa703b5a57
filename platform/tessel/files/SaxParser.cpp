/*
 * Loads the text into a document tree and then walks that tree, so malformed text is turned down
 * before a callback runs. The walk goes down to first children, reports ends as it climbs and
 * moves on to the next sibling.
 */
#include "tessel/files/SaxParser.h"

#include <pugixml.hpp>

namespace tessel {

namespace {

void reportStart(const SaxParser& parser, pugi::xml_node node) {
    // Without elements there is only character data left, and CDATA counts as text too.
    if (node.type() != pugi::node_element) {
        if (parser.onText)
            parser.onText(node.value());
        return;
    }
    SaxParser::Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes())
        attributes.emplace_back(attribute.name(), attribute.value());
    if (parser.onStartElement)
        parser.onStartElement(node.name(), attributes);
}

void reportEnd(const SaxParser& parser, pugi::xml_node node) {
    if (node.type() == pugi::node_element && parser.onEndElement)
        parser.onEndElement(node.name());
}

} // namespace

bool SaxParser::parse(std::string_view xml) const {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8))
        return false;

    // A loop and not recursion, since the text decides the depth.
    for (pugi::xml_node node = document.first_child(); node;) {
        reportStart(*this, node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Ends the node and then each parent that has no further sibling. If b is the only child
        // of the root a, this ends b, then a, passes the document silently and stops at its null
        // parent.
        for (reportEnd(*this, node); node && !node.next_sibling(); reportEnd(*this, node))
            node = node.parent();
        node = node.next_sibling();
    }
    return true;
}

} // namespace tessel
