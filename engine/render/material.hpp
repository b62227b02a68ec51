#pragma once
// How a surface is drawn: a main colour plus float and texture properties by shader name
// ("_Glossiness", "_Metallic", "_MainTex", ...). Nothing is drawn; the values are kept for whoever reads them.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Material final : public Object {
 public:
  static constexpr std::string_view kMainTex = "_MainTex";

  Material() = default;
  explicit Material(std::string materialName) { name = std::move(materialName); }
  // A copy of every value of source under a new name; the copy shares source's textures.
  Material(const Material& source, std::string copyName);

  Color color = Color::White();

  // A property exists once it has been set, as a float or as a texture.
  bool HasProperty(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  // 0 for a property that was never set as a float.
  float GetFloat(std::string_view property) const;
  void SetTexture(std::string_view property, Ref<Texture> texture);
  // Empty for a property that was never set as a texture (or whose texture is gone).
  Ref<Texture> GetTexture(std::string_view property) const;

  Ref<Texture> MainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
