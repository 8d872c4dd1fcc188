/*
 * Ties shader inputs to fields of a buffer's records, which the vertex array then remembers for
 * drawing.
 */
#include "engine/render/gl/VertexArray.h"

namespace stickworks::gl {

void VertexArray::Feed(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes, Per per) {
    Bind();
    buffer.Bind();
    for (const auto& [location, components, offset, type] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, per == Per::Instance ? 1 : 0);
        // Records the buffer bound at this moment, hence the Bind above. The offset travels as a
        // pointer.
        glVertexAttribPointer(location, components, type, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
    }
}

}  // namespace stickworks::gl
