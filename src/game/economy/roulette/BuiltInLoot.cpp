/*
 * Holds the loot tables as JSON text in a string: six tables of six loots, the level steps that
 * lead to them for two languages, and the chances of the tiers. The parts refer to each other by
 * number, and nothing here checks them, so an edit in one place has to be carried to the others by
 * hand. Each roulette_id must be the id of a table, and each tier used by a loot must be in the
 * list of tiers.
 */
#include "game/economy/roulette/RouletteLootManager.h"

// In each table the chances add up to chance_base: 3 * 250 + 150 + 2 * 50 = 1000. A new loot of 50
// therefore needs 50 taken from others. A loot's chances equal those of its tier in the tiers
// list, and its X is the table's id less 1. In both progression sets min_level rises from step to
// step, and the entries' ids count from 0. All between the raw string's delimiters is data: quotes
// need no escape, but a C++ comment put there would become part of the JSON.
std::string game::RouletteLootManager::LOOT_TABLE_SERIALIZED = R"({
  "tables": [
    {"id": 1, "loots": [
      {"id": {"X": 0, "Y": 0}, "tier": 1, "reward_string": "100c300", "chances": 250},
      {"id": {"X": 0, "Y": 0}, "tier": 1, "reward_string": "2h6", "chances": 250},
      {"id": {"X": 0, "Y": 0}, "tier": 1, "reward_string": "75c225", "chances": 250},
      {"id": {"X": 0, "Y": 0}, "tier": 2, "reward_string": "4h8", "chances": 150},
      {"id": {"X": 0, "Y": 0}, "tier": 3, "reward_string": "300c", "chances": 50},
      {"id": {"X": 0, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 2, "loots": [
      {"id": {"X": 1, "Y": 0}, "tier": 1, "reward_string": "100c300", "chances": 250},
      {"id": {"X": 1, "Y": 0}, "tier": 1, "reward_string": "2h6", "chances": 250},
      {"id": {"X": 1, "Y": 0}, "tier": 1, "reward_string": "2y6", "chances": 250},
      {"id": {"X": 1, "Y": 0}, "tier": 2, "reward_string": "4y8", "chances": 150},
      {"id": {"X": 1, "Y": 0}, "tier": 3, "reward_string": "6h", "chances": 50},
      {"id": {"X": 1, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 3, "loots": [
      {"id": {"X": 2, "Y": 0}, "tier": 1, "reward_string": "150c450", "chances": 250},
      {"id": {"X": 2, "Y": 0}, "tier": 1, "reward_string": "3h9", "chances": 250},
      {"id": {"X": 2, "Y": 0}, "tier": 1, "reward_string": "1r3", "chances": 250},
      {"id": {"X": 2, "Y": 0}, "tier": 2, "reward_string": "300c600", "chances": 150},
      {"id": {"X": 2, "Y": 0}, "tier": 3, "reward_string": "3r", "chances": 50},
      {"id": {"X": 2, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 4, "loots": [
      {"id": {"X": 3, "Y": 0}, "tier": 1, "reward_string": "200c600", "chances": 250},
      {"id": {"X": 3, "Y": 0}, "tier": 1, "reward_string": "4h12", "chances": 250},
      {"id": {"X": 3, "Y": 0}, "tier": 1, "reward_string": "4y12", "chances": 250},
      {"id": {"X": 3, "Y": 0}, "tier": 2, "reward_string": "3r6", "chances": 150},
      {"id": {"X": 3, "Y": 0}, "tier": 3, "reward_string": "600c", "chances": 50},
      {"id": {"X": 3, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 5, "loots": [
      {"id": {"X": 4, "Y": 0}, "tier": 1, "reward_string": "250c750", "chances": 250},
      {"id": {"X": 4, "Y": 0}, "tier": 1, "reward_string": "5h15", "chances": 250},
      {"id": {"X": 4, "Y": 0}, "tier": 1, "reward_string": "5y15", "chances": 250},
      {"id": {"X": 4, "Y": 0}, "tier": 2, "reward_string": "500c1000", "chances": 150},
      {"id": {"X": 4, "Y": 0}, "tier": 3, "reward_string": "5r", "chances": 50},
      {"id": {"X": 4, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]},
    {"id": 6, "loots": [
      {"id": {"X": 5, "Y": 0}, "tier": 1, "reward_string": "250c750", "chances": 250},
      {"id": {"X": 5, "Y": 0}, "tier": 1, "reward_string": "5h15", "chances": 250},
      {"id": {"X": 5, "Y": 0}, "tier": 1, "reward_string": "2r6", "chances": 250},
      {"id": {"X": 5, "Y": 0}, "tier": 2, "reward_string": "10h20", "chances": 150},
      {"id": {"X": 5, "Y": 0}, "tier": 3, "reward_string": "750c", "chances": 50},
      {"id": {"X": 5, "Y": 0}, "tier": 3, "reward_string": "0d", "chances": 50}]}
  ],
  "progression_sets": [
    {"language": "UN", "progression": [
      {"id": {"language": "UN", "id": 0}, "min_level": 1, "roulette_id": 1},
      {"id": {"language": "UN", "id": 1}, "min_level": 21, "roulette_id": 2},
      {"id": {"language": "UN", "id": 2}, "min_level": 31, "roulette_id": 3},
      {"id": {"language": "UN", "id": 3}, "min_level": 101, "roulette_id": 4},
      {"id": {"language": "UN", "id": 4}, "min_level": 151, "roulette_id": 5},
      {"id": {"language": "UN", "id": 5}, "min_level": 201, "roulette_id": 6}]},
    {"language": "EN", "progression": [
      {"id": {"language": "EN", "id": 0}, "min_level": 1, "roulette_id": 1},
      {"id": {"language": "EN", "id": 1}, "min_level": 21, "roulette_id": 2},
      {"id": {"language": "EN", "id": 2}, "min_level": 31, "roulette_id": 3},
      {"id": {"language": "EN", "id": 3}, "min_level": 101, "roulette_id": 4},
      {"id": {"language": "EN", "id": 4}, "min_level": 151, "roulette_id": 5},
      {"id": {"language": "EN", "id": 5}, "min_level": 201, "roulette_id": 6}]}
  ],
  "tiers": [{"tier": 1, "chances": 250}, {"tier": 2, "chances": 150}, {"tier": 3, "chances": 50}],
  "chance_base": 1000
})";
