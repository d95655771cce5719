// The panes that draw the worker's views: the truth table and the card, the map, and the
// list of answers; a click in them is a change the user makes.
import { chooseAnswer, cycleRow } from './actions';
import { AnswerList } from './answers';
import { CardView } from './card';
import { MapPane } from './map';
import { element, ui } from './ui';

export const cardView = new CardView(element('truth'), element('card'), { cycleRow });
export const mapPane = new MapPane(element('map-pane'), { cycleRow, hoverRow: (row) => cardView.markRow(row) });
export const answerList = new AnswerList(ui.answers, chooseAnswer);
