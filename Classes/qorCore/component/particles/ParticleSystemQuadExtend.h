#pragma once

#include "qorCore/component/particles/ParticleSystemExtend.h"
#include "tessel/render/Quad.h"
#include "tessel/render/Texture.h"

namespace tessel {
class SpriteFrame;
}

/// The emitter that effects are made of: it draws each particle as a textured quad, over its own children.
class ParticleSystemQuadExtend : public ParticleSystemExtend {
public:
    /// With one slot, until a record says otherwise.
    static ParticleSystemQuadExtend* create() { return createWithTotalParticles(1); }
    static ParticleSystemQuadExtend* createWithTotalParticles(int count);
    /// From a particle property list; null when it is unusable.
    static ParticleSystemQuadExtend* create(const std::string& file);
    static ParticleSystemQuadExtend* create(const tessel::ValueMap& dictionary);

    void setTexture(tessel::Texture* value);
    /// `rect` is in pixels from the top left.
    void setTextureWithRect(tessel::Texture* value, const tessel::Rect& rect);
    void setDisplayFrame(tessel::SpriteFrame* frame);
    tessel::Texture* getTexture() const { return texture; }

    void setBlendFunc(const tessel::BlendFunc& value) override;
    /// On, a particle's colour is multiplied by its alpha and ignores the node's tint. Setting the texture or the
    /// blend function turns it on for premultiplied blending, and off otherwise.
    void setOpacityModifyRGB(bool value) { opacityModifiesColor = value; }
    bool isOpacityModifyRGB() const { return opacityModifiesColor; }

    /// One quad for each living particle, in the node's space. They last until the next call on any emitter.
    std::span<const tessel::Quad> updateParticleQuads();
    std::string getDescription() const;

    void visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) override;
    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform) override;

private:
    void applyTexture() override;
    void postStep() override;

    void updateOpacityRule();
    tessel::Color4B colorOf(int slot) const;
    float rotationOf(int slot) const;
    tessel::Vec2 sizeOf(int slot);

    tessel::Ref<tessel::Texture> texture;
    /// As fractions of the texture: the picture, and the cell of each entry of the dynamic texture that has one.
    tessel::Rect area{0, 0, 1, 1};
    std::vector<std::optional<tessel::Rect>> cellAreas;
    bool opacityModifiesColor = false;
};
