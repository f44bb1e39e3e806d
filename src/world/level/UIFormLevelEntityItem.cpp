/*
 * Deals the party out to two pools of figures and fits each picture and its shadow to the sprite.
 * LineUp runs Init on each figure; Init keeps the save entity, then passes the icon through
 * RefreshImageSize and FittedSize, and the resulting width goes on to RefreshShadowScale. The size
 * set in the template has to be captured before the first resize, as it is the fallback and the
 * limit for later ones. A tap opens whatever entity Init stored last.
 */
#include "world/level/UIFormLevelEntityItem.h"

#include "data/GlobalCache.h"
#include "data/Mathg.h"
#include "data/monster/SaveEntity.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "frame/helpers/EntityPoolControl.h"
#include "frame/helpers/Mathu.h"
#include "ui/MonsterScreens.h"

namespace {

constexpr float SpritePixels = 16;
constexpr float FaintedAlpha = 0.5f;

}  // namespace

std::vector<Ref<UIFormLevelEntityItem>> UIFormLevelEntityItem::LineUp(EntityPoolControl& even, EntityPoolControl& odd) {
    even.Recycle();
    odd.Recycle();
    std::vector<Ref<UIFormLevelEntityItem>> figures;
    for (const SaveEntityPtr& monster : GlobalCache::Data().Entitys()) {
        // The count is read before the new figure is added, so monsters 0, 2, 4 go to even and 1,
        // 3, 5 to odd.
        EntityPoolControl& row = figures.size() % 2 == 0 ? even : odd;
        figures.emplace_back(row.Get<UIFormLevelEntityItem>())->Init(monster);
    }
    return figures;
}

void UIFormLevelEntityItem::Bind(engine::Binder& bind) {
    bind.Optional("CGroup", CGroup);
    bind.Optional("SliderHP", SliderHP);
    bind.Optional("Image", Image);
    bind.Optional("ImageShadow", ImageShadow);
    bind.Optional("Button", Button);
    bind("ImageMaxSize", ImageMaxSize);
    bind("ImageSize", ImageSize);
    bind("UseSpritePixelSize", UseSpritePixelSize);
    bind("AllowUpscale", AllowUpscale);
}

void UIFormLevelEntityItem::Init(const SaveEntityPtr& monster) {
    save = monster;
    if (Image) Image->SetSprite(save->Icon());
    RefreshImageSize(save->Icon());
    if (SliderHP) SliderHP->SetValue(save->ProgHP());
    if (CGroup) CGroup->SetAlpha(save->IsDie() ? FaintedAlpha : 1);
    if (Button) Mathu::AddButton(Button, {this, &UIFormLevelEntityItem::OnClick});
}

void UIFormLevelEntityItem::InitDefaultSize() {
    // The flag keeps later calls from recording a size that RefreshImageSize has already changed.
    if (isImageDefaultSizeInit || !Image) return;
    imageDefaultSize = Image->GetNode().Size();
    isImageDefaultSizeInit = true;
}

void UIFormLevelEntityItem::RefreshImageSize(const Sprite* sprite) {
    // A width of 0 makes the shadow fall back to scale 1.
    if (!Image) return RefreshShadowScale({0, 0});
    InitDefaultSize();
    const Vec2 size = FittedSize(sprite);
    Image->GetNode().SetSize(size);
    RefreshShadowScale(size);
}

Vec2 UIFormLevelEntityItem::FittedSize(const Sprite* sprite) const {
    const Vec2 size = UseSpritePixelSize ? Mathg::GetSpriteImageSize(sprite, ImageSize, SpritePixels) : Vec2(0);
    if (size.x <= 0 || size.y <= 0) return imageDefaultSize;
    const float width = ImageMaxSize.x > 0 ? ImageMaxSize.x : imageDefaultSize.x;
    const float height = ImageMaxSize.y > 0 ? ImageMaxSize.y : imageDefaultSize.y;
    // The tighter side decides and the proportions stay. With the default limit of 120 by 120, a
    // size of 140 by 70 gets min(0.86, 1.71) and ends at 120 by 60, while 70 by 70 would get 1.71
    // and stays as it is unless AllowUpscale is set.
    const float scale = std::min(width / size.x, height / size.y);
    return size * (AllowUpscale ? scale : std::min(scale, 1.0f));
}

void UIFormLevelEntityItem::RefreshShadowScale(Vec2 imageSize) {
    if (!ImageShadow) return;
    // Only the width counts: a picture 120 wide over an ImageSize of 70 gives a scale of about
    // 1.71.
    ImageShadow->GetNode().SetLocalScale(imageSize.x > 0 && ImageSize > 0 ? imageSize.x / ImageSize : 1);
}

void UIFormLevelEntityItem::OnClick() {
    MonsterScreens::Get().OpenInfo(save, {.List = GlobalCache::Data().Entitys()});
}
