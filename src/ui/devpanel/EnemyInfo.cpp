/*
 * Builds one row of the enemy list and fills it with an enemy's name, level and fighting numbers.
 * The static build makes the background, the component and four empty texts, and stores the texts
 * in the component; setInfo can then be called again and again to show another enemy in the same
 * row.
 */
#include "ui/devpanel/EnemyInfo.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "play/enemies/Enemy.h"

void EnemyInfo::setInfo(const Enemy& enemy) {
    // The level counts from 0, so level 0 reads "lv 1".
    if (parts_.txtName) parts_.txtName->setText(enemy.name() + " :lv " + std::to_string(enemy.level() + 1));
    if (parts_.txtAtt) parts_.txtAtt->setText("Att = " + std::to_string(enemy.damage()));
    if (parts_.txtDef) parts_.txtDef->setText("Def = " + std::to_string(enemy.defence()));
    if (parts_.txtHP) parts_.txtHP->setText("HP = " + std::to_string(enemy.hp()));
}

EnemyInfo& EnemyInfo::build(GameObject& parent, const std::string& name, const RectTransformData& rect) {
    RectTransform& row = UIBuilder::panel(parent, name, rect);
    UIBuilder::image(row, "back", RectTransformData::stretch(), "", Color{0.15f, 0.15f, 0.2f, 1})
        .setRaycastTarget(false);
    auto& info = row.gameObject().addComponent<EnemyInfo>();
    // Columns from the row's left edge; the row is 1080 wide.
    struct Column {
        // Points at the member of Parts that the loop below fills, which lets one table both place
        // the texts and wire them.
        Text** field;
        const char* name;
        float x, width;
    };
    // Each column starts 10 after the previous one ends (10 + 380 + 10 = 400), and the last ends
    // at 860 + 200 = 1060, inside the row.
    const Column columns[] = {{&info.parts_.txtName, "txtName", 10, 380},
                              {&info.parts_.txtAtt, "txtAtt", 400, 220},
                              {&info.parts_.txtDef, "txtDef", 630, 220},
                              {&info.parts_.txtHP, "txtHP", 860, 200}};
    // The height is taken from sizeDelta, so the caller's rect has to carry a real height there;
    // the texts keep 2 free above and below.
    const float h = rect.sizeDelta.y;
    for (const Column& c : columns) {
        *c.field = &UIBuilder::text(row, c.name, RectTransformData::at(c.x, 2, c.width, h - 4), "", 20,
                                    Color::white(), Text::Alignment::MiddleLeft);
        (*c.field)->setRichText(false);
    }
    return info;
}
