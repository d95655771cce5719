// The panes that draw the worker's views: the truth table and the card, the map, and the
// list of answers; a click in them is a change the user makes.
import { chooseAnswer, cycleRow } from './actions';
import { AnswerList } from './answers';
import { CardView } from './card';
import { MapPane } from './map';
import { page } from './page-state';
import { element, ui } from './ui';
import { callTool } from './worker-link';

export const cardView = new CardView(element('truth'), element('card'), { cycleRow });
export const mapPane = new MapPane(element('map-pane'), { cycleRow, hoverRow: (row) => cardView.markRow(row) });
// The list asks the worker for the answers in sight, in the page's language.
const answersOf = (from: number, count: number) =>
  callTool({ tool: 'answers', from, count, lang: page.state.lang }) as Promise<string[]>;
export const answerList = new AnswerList(ui.answers, answersOf, chooseAnswer);
