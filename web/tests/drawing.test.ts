// What the page draws from the engine's numbers: the legend's colours and figures, the
// letters of a column and the bits of a row.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { maskLetters, rowBits, valueSign } from '../src/card';
import { cssColour, figuresSvg, legendStyle, rgbColour } from '../src/legend';

test('colours: the legend keeps red in its lowest byte, the frames in their highest', () => {
  assert.equal(cssColour(0x0000ff), '#ff0000');
  assert.equal(cssColour(0xff0000), '#0000ff');
  assert.equal(cssColour(0x123456), '#563412');
  assert.equal(rgbColour(0x2ca02c), '#2ca02c');
  assert.equal(rgbColour(0x000075), '#000075');
});

test('each figure bit draws its figure, and only that, on its casing', () => {
  // The shapes of the mark's own stroke, the last group; the casing beneath holds the same.
  const groups = (figures: number, colour = '#000000') => figuresSvg(figures, colour).match(/<g [^>]*>.*?<\/g>/g) ?? [];
  const shapes = (figures: number) => {
    const drawn = groups(figures);
    if (drawn.length === 0) return [];
    assert.equal(drawn.length, 2, 'a casing, then the mark');
    const [casing, mark] = drawn.map((group) => group.replace(/^<g [^>]*>|<\/g>$/g, ''));
    assert.equal(casing, mark);
    return mark.match(/<(line|ellipse) [^>]*>/g) ?? [];
  };
  assert.deepEqual(shapes(0), []);
  assert.deepEqual(shapes(1), ['<line x1="0" y1="50" x2="100" y2="50"/>']);
  assert.equal(shapes(2).length, 2);
  assert.deepEqual(shapes(4), ['<line x1="4" y1="96" x2="96" y2="4"/>']);
  assert.deepEqual(shapes(8), ['<line x1="4" y1="4" x2="96" y2="96"/>']);
  assert.match(shapes(16).join(''), /^<ellipse [^>]*>$/);
  assert.equal(shapes(31).length, 6);
  assert.equal(shapes(0xe0).length, 0, 'the bits past the five figures draw nothing');
  // The casing: black under a light colour, white under a dark one, twice as wide.
  const casings: [string, string][] = [
    ['#969696', '#000000'],
    ['#ff0000', '#000000'],
    ['#0000ff', '#ffffff'],
    ['#ffffff', '#000000'],
  ];
  for (const [colour, casing] of casings) {
    const [under, over] = groups(1, colour);
    assert.match(under ?? "", new RegExp(`^<g stroke="${casing}" stroke-width="4"`), colour);
    assert.match(over ?? "", new RegExp(`^<g stroke="${colour}" stroke-width="2"`), colour);
  }
});

test('the style sheet gives every category its picture in its colour', () => {
  const caption = { ru: '', en: '' };
  const style = legendStyle([
    { state: 1, color: 0x0000ff, figures: 1, dnf: caption, cnf: caption },
    { state: 10, color: 0x969696, figures: 2, dnf: caption, cnf: caption },
  ]);
  const rules = style.split('\n');
  assert.equal(rules.length, 2);
  assert.match(
    rules[0],
    /^\.card td\[data-s="1"\],\.card th\[data-s="1"\],\.legend \.mark\[data-s="1"\]\{background-image:url\("data:image\/svg\+xml,/,
  );
  assert.ok(decodeURIComponent(rules[0]).includes('stroke="#ff0000"'));
  assert.ok(decodeURIComponent(rules[1]).includes('stroke="#969696"'));
});

test('a column names its variables, A for the top bit; a row its bits, A first', () => {
  assert.deepEqual(maskLetters(0b10000, 5), ['A']);
  assert.deepEqual(maskLetters(0b00001, 5), ['E']);
  assert.deepEqual(maskLetters(0b101, 3), ['A', 'C']);
  assert.deepEqual(maskLetters(0b1111, 4), ['A', 'B', 'C', 'D']);
  assert.equal(rowBits(5, 4), '0101');
  assert.equal(rowBits(0, 1), '0');
  assert.deepEqual([0, 1, 2].map(valueSign), ['0', '1', '-']);
});
